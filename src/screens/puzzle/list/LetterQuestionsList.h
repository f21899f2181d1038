/// A letter box in a row of the clue list. A letter of two crossing words has one in each of their rows.
#pragma once

#include "screens/puzzle/cells/Cell.h"

namespace kormela::puzzle {

class LetterQuestionsList final : public cells::Cell {
public:
    LetterQuestionsList(const kormela::Letter& letter, QPointF center, double side, ui::Group& parent,
                        const kormela::Question& question);

    void setState(STATE_CELL state, const cells::StateParams& params = {}) override;
    void setText(const QString& letter, const cells::TextParams& params = {}) override;

    bool isActive() const { return state_ == STATE_CELL::ACTIVE; }
    const kormela::Letter& getData() const { return *getDataCell().asLetter(); }
    /// The clue of its row.
    const kormela::Question& getQuestionData() const { return question_; }
    static QString getType() { return u"letterView"_qs; }

private:
    const kormela::Question& question_;
    ui::Text& text_;
    STATE_CELL state_ = STATE_CELL::CLEAR;
};

} // namespace kormela::puzzle
