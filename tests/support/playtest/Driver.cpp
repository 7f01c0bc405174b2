/*
 * Carries out text commands on the running game and returns their results as JSON. Run picks the
 * method by the first word; a command that cannot be done throws through Require. Pointer gestures
 * find a point with Ui::Reach, turn it into window coordinates and send Qt events to the window.
 * Waiting means processing Qt events until a condition holds, so the game goes on running inside a
 * command, and a request to quit ends each wait.
 */
#include "support/playtest/Driver.h"

#include "desktop/AlertSheet.h"
#include "desktop/GameHost.h"
#include "desktop/WebPage.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/ui/PointerTarget.h"
#include "support/UiDriver.h"
#include "support/playtest/FastClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <map>

namespace {

constexpr int kMaxSpeed = 100;
constexpr int kDragFrames = 8;
/// Input is read in the next frame, and what it shows or hides has settled in the one after.
constexpr int kSettleFrames = 2;
/// A page that is left while a script is on its way may never answer.
constexpr auto kScriptTimeout = 10s;
/// How long a tap waits for what it aims at to stand still.
constexpr auto kRestTimeout = 5s;

void Require(bool condition, const std::string& complaint)
{
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

/// Takes the last word off the arguments, as a number. What is left may be a name with spaces.
double TakeNumber(std::string& arguments)
{
    // Without a space, npos + 1 wraps to 0 and the whole text is parsed, so it is Require that
    // complains, not substr. "Ok Button 1.5" gives 1.5 and leaves "Ok Button".
    const std::size_t space = arguments.rfind(' ');
    const std::optional<double> number = ParseDouble(arguments.substr(space + 1));
    Require(space != std::string::npos && number, "a name and its numbers are needed");
    arguments.resize(space);
    return *number;
}

JsonValue ToJson(const QVariant& value)
{
    // A QJsonDocument takes an array or an object at its top, not a bare value, so 5 travels as
    // [5] and is taken out again.
    const QJsonDocument wrapped(QJsonArray{QJsonValue::fromVariant(value)});
    return JsonArray::Parse(wrapped.toJson().toStdString())[0];
}

} // namespace

JsonObject Driver::Run(const std::string& line)
{
    static const std::map<std::string, JsonObject (Driver::*)(const std::string&)> kCommands{
        {"scene", &Driver::Scene},  {"tree", &Driver::Tree},     {"tap", &Driver::Tap},
        {"hold", &Driver::Hold},    {"drag", &Driver::Drag},     {"type", &Driver::Type},
        {"key", &Driver::PressKey}, {"alerts", &Driver::Alerts}, {"answer", &Driver::AnswerAlert},
        {"page", &Driver::Page},    {"js", &Driver::Script},     {"speed", &Driver::Speed},
        {"shot", &Driver::Shot},    {"stats", &Driver::Stats},   {"quit", &Driver::Quit},
    };
    const auto [name, arguments] = SplitOnce(line, " ");
    const auto command = kCommands.find(name);
    Require(command != kCommands.end(), "unknown command: " + name);
    // A command may arrive before the first scene is there, so it waits here for one.
    WaitUntil([] { return !Scenes::Current().empty(); });
    return (this->*command->second)(arguments);
}

JsonObject Driver::Scene(const std::string&)
{
    return {{"name", Scenes::Current()}};
}

JsonObject Driver::Tree(const std::string&)
{
    JsonArray objects = JsonArray::Empty();
    for (const Ref<Object>& object : ShownObjects()) {
        JsonObject entry{{"path", object->Path()}};
        if (const std::optional<std::string> text = Ui::TextOf(*object)) {
            entry.Set("text", *text);
        }
        if (object->Get<PointerTarget>()) {
            entry.Set("tappable", Ui::IsTappable(*object));
        }
        // Left out when it is 1, so a reader must take a missing scale_x as 1.
        if (const float scale = object->Scale().x; scale != 1) {
            entry.Set("scale_x", scale);
        }
        objects.Add(entry);
    }
    return {{"objects", objects}};
}

JsonObject Driver::Tap(const std::string& name)
{
    // Hold takes the number off the end again, so a name with spaces survives.
    return Hold(name + " 0");
}

JsonObject Driver::Hold(const std::string& arguments)
{
    std::string name = arguments;
    const Seconds duration(TakeNumber(name));
    const QPointF place = AimAtRest(name);
    // Worked out after the aim, which may wait for many frames that would otherwise eat into the
    // hold.
    const Seconds end = Time::RealNow() + duration;
    SendPointer(QEvent::MouseButtonPress, place);
    WaitUntil([end] { return Time::RealNow() >= end; });
    SendPointer(QEvent::MouseButtonRelease, place);
    WaitFrames(1 + kSettleFrames);
    return {};
}

JsonObject Driver::Drag(const std::string& arguments)
{
    std::string name = arguments;
    // Numbers come off the end, so the last one is read first: "List 30 -200" gives dy -200, then
    // dx 30.
    const double dy = TakeNumber(name);
    const double dx = TakeNumber(name);
    // Qt's y axis points down, hence the minus. In a view half as wide as the reference, 100 units
    // become 50 pixels.
    const QPointF way = QPointF(dx, -dy) * host_.Scene().width() / Screen::kReferenceSize.x;
    const QPointF start = Aim(name);
    SendPointer(QEvent::MouseButtonPress, start);
    // A frame passes before each move, so the game can see the steps one by one. The eighth lands
    // on the full distance, where the release follows.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        WaitFrames(1);
        SendPointer(QEvent::MouseMove, start + way * frame / kDragFrames);
    }
    WaitFrames(1);
    SendPointer(QEvent::MouseButtonRelease, start + way);
    WaitFrames(kSettleFrames);
    return {};
}

JsonObject Driver::Type(const std::string& text)
{
    QWidget* receiver = host_.Window().focusWidget();
    // The text is committed as an input method would do it, not key by key, so the focused widget
    // must accept input methods.
    Require(receiver && receiver->testAttribute(Qt::WA_InputMethodEnabled), "nothing takes text");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(receiver, &commit);
    WaitFrames(kSettleFrames);
    return {};
}

JsonObject Driver::PressKey(const std::string& name)
{
    static const std::map<std::string, Qt::Key> kKeys{
        {"back", Qt::Key_Escape}, {"f1", Qt::Key_F1}, {"f2", Qt::Key_F2}};
    Require(kKeys.contains(name), "unknown key: " + name);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, kKeys.at(name), Qt::NoModifier);
        SendToWindow(event);
    }
    WaitFrames(kSettleFrames);
    return {};
}

JsonObject Driver::Alerts(const std::string&)
{
    JsonArray alerts = JsonArray::Empty();
    for (const AlertSheet* sheet : OpenAlerts()) {
        const auto& [title, message, labels] = sheet->Texts();
        const JsonArray buttons(std::vector<JsonValue>(labels.begin(), labels.end()));
        alerts.Add(JsonObject{{"title", title}, {"message", message}, {"buttons", buttons}});
    }
    return {{"alerts", alerts}};
}

JsonObject Driver::AnswerAlert(const std::string& label)
{
    // Qt draws later siblings above earlier ones, so the last open sheet is the topmost, and the
    // one that gets the answer.
    const std::vector<AlertSheet*> open = OpenAlerts();
    Require(!open.empty(), "no alert is open");
    const QList<QPushButton*> buttons = open.back()->findChildren<QPushButton*>();
    const auto button =
        std::ranges::find(buttons, QString::fromStdString(label), &QPushButton::text);
    Require(button != buttons.end(), "the topmost alert has no button " + label);
    // SendPointer expects window coordinates, while the button knows its own.
    const QPointF place = (*button)->mapTo(&host_.Window(), (*button)->rect().center());
    SendPointer(QEvent::MouseButtonPress, place);
    SendPointer(QEvent::MouseButtonRelease, place);
    WaitFrames(kSettleFrames);
    return {};
}

JsonObject Driver::Page(const std::string&)
{
    const WebPage* page = host_.Browser().Page();
    // No page gives an empty address here, whereas Script treats it as an error.
    return {{"url", page ? page->url().toEncoded().toStdString() : ""}};
}

JsonObject Driver::Script(const std::string& code)
{
    WebPage* page = host_.Browser().Page();
    Require(page, "no page is open");
    // Shared with the callback, which may still fire after the timeout, when this call has
    // returned. The optional tells "no answer yet" from an answer without a value.
    const auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(QString::fromStdString(code),
                        [result](const QVariant& value) { *result = value; });
    const QDeadlineTimer deadline(kScriptTimeout);
    WaitUntil([&] { return result->has_value() || deadline.hasExpired(); });
    // Asked again because the wait also ends at the deadline or on a request to quit.
    Require(result->has_value(), "the page does not answer");
    return {{"value", ToJson(**result)}};
}

JsonObject Driver::Speed(const std::string& number)
{
    // Text that is no number becomes 0, which the range check then refuses.
    const int speed = ParseInt(number).value_or(0);
    Require(speed >= 1 && speed <= kMaxSpeed, fmt::format("a speed is from 1 to {}", kMaxSpeed));
    host_.SetSpeed(speed);
    clock_.SetSpeed(speed);
    return {};
}

JsonObject Driver::Shot(const std::string& file)
{
    Require(host_.Window().grab().save(QString::fromStdString(file), "PNG"),
            "cannot write " + file);
    return {};
}

JsonObject Driver::Stats(const std::string&)
{
    return {
        {"objects", Service<Stage>().AllObjects().size()},
        {"routines", Service<Scheduler>().Count()},
        {"textures", host_.Scene().TextureCount()},
        {"draw_calls", Service<Renderer>().LastFrame().Calls().size()},
        {"drawn_frames", host_.Scene().DrawnFrames()},
        {"frame", Time::Frame()},
        {"errors", Log::ErrorCount()},
    };
}

JsonObject Driver::Quit(const std::string&)
{
    World::Current().RequestQuit();
    return {};
}

// Returns window coordinates, or throws with the first reason why the pointer cannot get there.
QPointF Driver::Aim(const std::string& name) const
{
    SceneView& scene = host_.Scene();
    Require(bool(Find(name)), "no active object is named " + name);
    const std::optional<Vec2> point = Ui::Reach(name);
    Require(point.has_value(), name + " is covered or off the screen");
    // Ui::Reach judges by the game's own objects. Sheets are widgets above the scene view, so they
    // have to be asked about separately.
    Require(host_.Window().Sheets().TopSheet() == &scene,
            name + " is covered by a page, a movie or an alert");
    const QPointF inView = scene.FromScreen(*point);
    // The window system hands the pointer on at whole pixels: one that rounds to a pixel outside
    // the view reaches nothing.
    Require(scene.rect().contains(inView.toPoint()), name + " is covered or off the screen");
    return scene.mapTo(&host_.Window(), inView);
}

// Aims once a frame until two aims in a row are exactly equal: places 100, 104, 104 end at the
// second 104. An object that gets covered meanwhile fails at once, since Aim throws.
QPointF Driver::AimAtRest(const std::string& name)
{
    const QDeadlineTimer deadline(kRestTimeout);
    for (QPointF place = Aim(name);;) {
        WaitFrames(1);
        const QPointF next = Aim(name);
        if (next == place) {
            return next;
        }
        Require(!deadline.hasExpired(), name + " does not stand still");
        place = next;
    }
}

std::vector<AlertSheet*> Driver::OpenAlerts() const
{
    std::vector<AlertSheet*> open;
    for (QObject* child : host_.Window().Sheets().children()) {
        if (auto* alert = dynamic_cast<AlertSheet*>(child); alert && !alert->isHidden()) {
            open.push_back(alert);
        }
    }
    return open;
}

void Driver::SendPointer(QEvent::Type type, QPointF place)
{
    // Qt wants the button that caused the event and the buttons down after it: a press has left
    // for both, a move has none and left, a release has left and none.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, place, host_.Window().mapToGlobal(place), changed, held, {});
    SendToWindow(event);
}

void Driver::SendToWindow(QEvent& event)
{
    // Sent to the native window's handle rather than to a widget, so that Qt itself picks the
    // widget that receives it.
    QCoreApplication::sendEvent(host_.Window().windowHandle(), &event);
}

void Driver::WaitUntil(const std::function<bool()>& condition)
{
    // Sleeps until events arrive, then asks the condition again. Without the check for quitting, a
    // command that waits for frames could hang once the game stops.
    while (!condition() && !World::Current().IsQuitRequested()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Driver::WaitFrames(int count)
{
    // The target is fixed when the wait begins: at frame 50, a count of 2 waits for frame 52.
    WaitUntil([last = Time::Frame() + count] { return Time::Frame() >= last; });
}
