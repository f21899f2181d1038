/// Keeps the player's settings, score, hint balance and account in memory and in "config.json".
#pragma once

#include "base/Time.h"
#include "model/settings/Configuration.h"
#include "model/settings/User.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace kormela {

class Catalog;
class Clock;
class FileSystem;

/// Getters answer from memory, with the defaults until the first `load`. Every change is saved at once unless its
/// comment says otherwise.
class ConfigManager {
public:
    using ScoreReporter = std::function<void(int score)>;

    /// The accessors of one item of the settings screen.
    struct Switch {
        bool (ConfigManager::*get)() const;
        void (ConfigManager::*set)(bool);
    };

    /// `reportScore` is told the score in memory at every write of the file.
    ConfigManager(FileSystem& files, const Clock& clock, Catalog& catalog, ScoreReporter reportScore = {});

    /// Drops every change that was not saved.
    void load();
    void save();
    /// Writes that record as it stands; memory keeps its values.
    void save(const QJsonObject& record);
    /// The whole record, with the account and its token.
    QJsonObject getSettingsTable() const { return record_.toJson(); }

    int getScore() const { return record_.rating; }
    void addScore(int points);

    int getHints() const { return record_.hints.count; }
    /// Does not save.
    void addHints(int count);
    /// Does not save, and does not stop at zero.
    void useHint() { addHints(-1); }

    int getReward() const { return record_.hints.reward; }
    UnixTime getLastRewardTime() const { return record_.hints.unixtime; }
    /// Counts a rewarded video. Does not save.
    void useReward();
    void refreshReward(UnixTime time);

    User getUser() const { return record_.user; }
    /// An account other than the last one stored wipes the progress of every puzzle.
    void setUser(const User& user);
    std::optional<QString> getUserFacebookId() const { return record_.user_facebook_id; }
    void setUserFacebookId(const std::optional<QString>& id) { store(record_.user_facebook_id, id); }
    /// Nothing until there has been an account.
    std::optional<QString> getlastUserId() const { return record_.last_user_id; }

    /// Lives in memory only, and outlasts `load`.
    std::optional<bool> getHelpMode() const { return helpMode_; }
    void setHelpMode(bool isOn) { helpMode_ = isOn; }

    /// By the id of an item of the settings screen, such as "Sound".
    static std::optional<Switch> findSwitch(const QString& id);

    int getSolved() const { return record_.solved; }
    void setSolved(int count) { store(record_.solved, count); }
    UnixTime getLastTimeSync() const { return record_.lastTimeSync; }
    void setLastTimeSync(UnixTime time) { store(record_.lastTimeSync, time); }
    /// 0: nothing seen; 1: the home tutorial seen; 2: the puzzle tutorial seen.
    int getTutorial() const { return record_.tutorial; }
    void setTutorial(int stage) { store(record_.tutorial, stage); }
    int getKeyboard() const { return record_.keyboard; }
    void setKeyboard(int type) { store(record_.keyboard, type); }
    int getWideKeyboard() const { return record_.widekeyboard; }
    void setWideKeyboard(int type) { store(record_.widekeyboard, type); }
    int getIntervalVideo() const { return record_.interval_video; }
    void setIntervalVideo(int seconds) { store(record_.interval_video, seconds); }
    QString getFilter() const { return record_.filter; }
    void setFilter(const QString& name) { store(record_.filter, name); }

    bool getVibrator() const { return record_.vibrator; }
    void setVibrator(bool isOn) { store(record_.vibrator, isOn); }
    bool getJoke() const { return record_.joke; }
    void setJoke(bool isOn) { store(record_.joke, isOn); }
    bool getPopup() const { return record_.popup_scanword; }
    void setPopup(bool isOn) { store(record_.popup_scanword, isOn); }
    bool getSound() const { return record_.sound; }
    void setSound(bool isOn) { store(record_.sound, isOn); }
    bool getRemoveHint() const { return record_.removeHint; }
    void setRemoveHint(bool isOn) { store(record_.removeHint, isOn); }
    bool getAutoaim() const { return record_.autoaim; }
    void setAutoaim(bool isOn) { store(record_.autoaim, isOn); }
    bool getAlert() const { return record_.alert; }
    void setAlert(bool isOn) { store(record_.alert, isOn); }
    bool getSkip() const { return record_.skip; }
    void setSkip(bool isOn) { store(record_.skip, isOn); }
    bool getAutoOffDisplay() const { return record_.autoOffDisplay; }
    void setAutoOffDisplay(bool isOn) { store(record_.autoOffDisplay, isOn); }
    bool getEnlargeQuestion() const { return record_.enlargeQuestion; }
    void setEnlargeQuestion(bool isOn) { store(record_.enlargeQuestion, isOn); }
    bool getEnlargeImage() const { return record_.enlargeImage; }
    void setEnlargeImage(bool isOn) { store(record_.enlargeImage, isOn); }
    bool getInfinityInput() const { return record_.infinityInput; }
    void setInfinityInput(bool isOn) { store(record_.infinityInput, isOn); }
    bool getDeleteStopFirstLetter() const { return record_.deleteStopFirstLetter; }
    void setDeleteStopFirstLetter(bool isOn) { store(record_.deleteStopFirstLetter, isOn); }
    bool getPopupPercent() const { return record_.percent; }
    void setPopupPercent(bool isOn) { store(record_.percent, isOn); }
    bool getMoveGrid() const { return record_.moveGrid; }
    void setMoveGrid(bool isOn) { store(record_.moveGrid, isOn); }
    bool getHowToBuy() const { return record_.howToBuy; }
    void setHowToBuy(bool isOn) { store(record_.howToBuy, isOn); }
    bool getBigQuestionBar() const { return record_.bigQuestionBar; }
    void setBigQuestionBar(bool isOn) { store(record_.bigQuestionBar, isOn); }
    bool getAnimateInputLetters() const { return record_.animateInputLetters; }
    void setAnimateInputLetters(bool isOn) { store(record_.animateInputLetters, isOn); }
    bool getNotifications() const { return record_.notifications; }
    void setNotifications(bool isOn) { store(record_.notifications, isOn); }

private:
    template <class Value>
    void store(Value& field, const Value& value)
    {
        field = value;
        save();
    }
    void wipeProgress();

    FileSystem& files_;
    const Clock& clock_;
    Catalog& catalog_;
    ScoreReporter reportScore_;
    Configuration record_;
    std::optional<bool> helpMode_;
};

} // namespace kormela
