/// What the presenters of the win steps ask of their windows.
#pragma once

#include "model/win/WinQuestionOptions.h"

#include <QStringList>

#include <optional>

namespace kormela::win {

class IHintsGrantedView {
public:
    virtual ~IHintsGrantedView() = default;

    virtual void setHintCountText(int count) = 0;
};

class IMarkAndCommentView {
public:
    virtual ~IMarkAndCommentView() = default;

    virtual void setTopPhrase(const QString& text) = 0;
    virtual void setBeganTime(const QString& text) = 0;
    virtual void setTotalTime(const QString& text) = 0;
    virtual void setBestTime(const QString& text) = 0;
    /// Fills that many stars.
    virtual void setMark(int mark) = 0;
    /// Lifts the comment box clear of the keyboard.
    virtual void scrollToInputField() = 0;
    virtual QString getCommentBoxText() const = 0;
};

class ISelectQuestionView {
public:
    virtual ~ISelectQuestionView() = default;

    virtual void createWindow(const std::vector<TitleLine>& title) = 0;
    virtual void fillBackground(const QString& picture) = 0;
    virtual void createListQuestions(const QStringList& entries) = 0;
    /// Nothing before the first choice.
    virtual std::optional<QString> getSelectedVave() const = 0;
};

class IProposeQuestionView {
public:
    virtual ~IProposeQuestionView() = default;

    /// Names the answer that a clue is asked for.
    virtual void setVaveForReplace(const QString& entry) = 0;
    virtual void showThanksToast() = 0;
};

} // namespace kormela::win
