/// A group of checks with the hooks that run around each of them.
#pragma once

#include <QJsonArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace kormela::selfcheck {

class Manager;

struct Modifiers {
    bool onlyDevice = false;
    /// These two leave out `beforeTest` and `afterTest`.
    bool beforeOff = false;
    bool afterOff = false;
    /// The check goes on after it returns, until it calls `Manager::onNextTest`.
    bool waitEnd = false;
    bool skip = false;
    /// A tag that the run has decides in place of `skip`: true runs the check, false skips it.
    std::map<QString, bool> runTags;
    QJsonArray beforParams;
    QJsonArray afterParams;
};

struct Check {
    /// Begins with "test".
    QString name;
    /// Fails by raising, at once or from a later event.
    std::function<void()> func;
    Modifiers modifiers;
};

struct CheckInfo {
    QString fullTestName;
    QString name;
    /// Only for `beforeTest`.
    QJsonArray beforParams;
    /// Only for `afterTest`.
    QJsonArray afterParams;
};

/// Every check has a process of its own, so `init` and `beforeClass` come before each one. `afterClass` comes once.
class CheckModule {
public:
    virtual ~CheckModule() = default;

    /// In the order in which they run.
    virtual std::vector<Check> checks() = 0;

    virtual void init(Manager& runner) = 0;
    virtual void beforeClass() {}
    virtual void afterClass() {}
    virtual void beforeTest(const CheckInfo&) {}
    virtual void afterTest(const CheckInfo&) {}
};

} // namespace kormela::selfcheck
