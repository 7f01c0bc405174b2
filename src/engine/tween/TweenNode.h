#pragma once

#include "engine/tween/Tween.h"

#include <optional>

inline namespace Engine {

/// What a Tween handle leads to: the delay, the repeats, the callbacks and the end of one tween.
/// The subclasses supply what happens within one play.
class TweenNode {
public:
    using List = std::vector<std::shared_ptr<TweenNode>>;

    explicit TweenNode(Owner owner);
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    /// Lets `time` pass. Once the tween has ended, gives the part of it that was not needed.
    std::optional<Seconds> Advance(Seconds time);
    void Complete();
    void Kill();
    /// Makes a completed tween ready to run again, for a sequence that repeats.
    void Rearm();
    /// Drops the callbacks of an ended tween, which may hold a handle to it.
    virtual void Release();

    bool IsActive() const;
    bool IsComplete() const { return stage_ == Stage::Complete; }
    bool BelongsTo(const Ref<const Object>& object) const { return object && object_ == object; }

    Pace pace{0s};
    Seconds elapsed{};
    Seconds delay{};
    Ease ease = Ease::OutExpo;
    int plays = 1;
    bool pingPong = false;
    bool paused = false;
    /// Set once a sequence advances it in place of the runner.
    bool nested = false;
    std::string property;
    Event<> started;
    Event<> updated;
    Event<> completed;
    /// The steps of a sequence.
    List steps;
    bool joinsPrevious = false;

protected:
    /// Called once, after the delay.
    virtual void Prepare() {}
    /// Lets `time` pass in the current play; gives the time left over once that play has ended.
    virtual std::optional<Seconds> Play(Seconds time) = 0;
    virtual void JumpToEnd() = 0;

    bool IsRunning() const { return stage_ == Stage::Running && owner_; }
    bool IsBackwards() const { return pingPong && play_ % 2 == 1; }

private:
    enum class Stage { Waiting, Running, Complete, Killed };

    void Begin();
    void PrepareOnce();
    std::optional<Seconds> Run(Seconds time);
    void Rewind();

    Owner owner_;
    Ref<const Object> object_;
    Stage stage_ = Stage::Waiting;
    Seconds waited_{};
    int play_ = 0;
    bool prepared_ = false;
};

/// A tween that turns eased progress into a change.
class ChangeNode final : public TweenNode {
public:
    /// A change whose start value is known.
    struct Change {
        double distance = 0;
        std::function<void(float progress)> apply;
    };

    /// `plan` is asked as the tween begins.
    ChangeNode(Owner owner, Pace pace, std::string property, std::function<Change()> plan);

    void Release() override;

private:
    void Prepare() override;
    std::optional<Seconds> Play(Seconds time) override;
    void JumpToEnd() override;
    void Show(double share);
    template <class Action>
    void KillOnFailure(Action action);

    std::function<Change()> plan_;
    Change change_;
};

/// A tween that runs its steps group by group.
class SequenceNode final : public TweenNode {
public:
    using TweenNode::TweenNode;

private:
    std::optional<Seconds> Play(Seconds time) override;
    void JumpToEnd() override;
};

/// Advances every tween once a frame.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(std::shared_ptr<TweenNode> node) { roots_.push_back(std::move(node)); }
    /// The active tweens of an object, steps of sequences included.
    TweenNode::List Of(const Ref<const Object>& object) const;

private:
    void Step();

    TweenNode::List roots_;
};

} // namespace Engine
