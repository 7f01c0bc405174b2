#pragma once

#include "engine/data/Json.h"

#include <QEvent>
#include <QPointF>

#include <functional>

class AlertSheet;
class FastClock;
class GameHost;

/// Carries out the playtest's commands on the real window. Input goes in where the window system's
/// does, and a command that acts returns after the game has seen it.
class Driver {
public:
    Driver(GameHost& host, FastClock& clock) : host_(host), clock_(clock) {}

    /// The members of the answer. Throws the reason when the command cannot be carried out.
    JsonObject Run(const std::string& line);

private:
    JsonObject Scene(const std::string&);
    JsonObject Tree(const std::string&);
    JsonObject Tap(const std::string& name);
    JsonObject Hold(const std::string& arguments);
    JsonObject Drag(const std::string& arguments);
    JsonObject Type(const std::string& text);
    JsonObject PressKey(const std::string& name);
    JsonObject Alerts(const std::string&);
    JsonObject AnswerAlert(const std::string& label);
    JsonObject Page(const std::string&);
    JsonObject Script(const std::string& code);
    JsonObject Speed(const std::string& number);
    JsonObject Shot(const std::string& file);
    JsonObject Stats(const std::string&);
    JsonObject Quit(const std::string&);

    /// The place in the window at which a player would touch the object.
    QPointF Aim(const std::string& name) const;
    /// The same, once the object stands still there: what is still sliding in may be pressed at
    /// its edge and have moved off the pointer by the release.
    QPointF AimAtRest(const std::string& name);
    /// Oldest first.
    std::vector<AlertSheet*> OpenAlerts() const;
    void SendPointer(QEvent::Type type, QPointF place);
    void SendToWindow(QEvent& event);
    /// Lets the game run until the condition holds or the game ends.
    void WaitUntil(const std::function<bool()>& condition);
    void WaitFrames(int count);

    GameHost& host_;
    FastClock& clock_;
};
