/// Everything that the grid manager tells its listener. Columns and rows are counted from 1.
#pragma once

#include "model/puzzle/Cell.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace kormela {

/// What the keyword mode adds to a change of text.
struct KeywordParams {
    /// Of the cell's right letter.
    std::optional<int> number;
    bool isLock = false;
};

namespace grid_event {

struct ChangeState {
    int x = 0;
    int y = 0;
    STATE_CELL state = STATE_CELL::CLEAR;
};

struct ChangeTextCell {
    int x = 0;
    int y = 0;
    QString text;
    std::optional<KeywordParams> params;
};

/// The line for the clue bar.
struct ChangeQuestion {
    QString text;
};

/// The first and the last letter of the selected answer.
struct HighlightAnswerBorder {
    int cellX1 = 0;
    int cellY1 = 0;
    int cellX2 = 0;
    int cellY2 = 0;
};

/// A picture clue was tapped.
struct ZoomImage {
    QString filename;
};

/// A hint is about to reveal these letters. The counts are those before it; the keyword mode gives none.
struct InsertHintLetter {
    std::vector<const Letter*> letters;
    std::optional<int> countCompleted;
    std::optional<int> countTotal;
};

/// One entry has solved one clue or more.
struct QuestionComplete {
    int countCompleted = 0;
    int countTotal = 0;
};

/// The name of the error of a tap on a position without a cell.
inline const QString DATA_CELL_IS_NIL = u"dataCellIsNil"_qs;

struct GridError {
    QString name;
    int x = 0;
    int y = 0;
};

} // namespace grid_event

using GridEvent = std::variant<grid_event::ChangeState, grid_event::ChangeTextCell, grid_event::ChangeQuestion,
                               grid_event::HighlightAnswerBorder, grid_event::ZoomImage, grid_event::InsertHintLetter,
                               grid_event::QuestionComplete, grid_event::GridError>;

/// Called in the middle of an operation: it may read the grid manager but must not change or destroy it.
using GridListener = std::function<void(const GridEvent&)>;

} // namespace kormela
