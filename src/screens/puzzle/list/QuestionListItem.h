/// A row of the clue list: the clue's text or picture, and a box for each letter of its answer.
#pragma once

#include "platform/File.h"
#include "screens/puzzle/list/LetterQuestionsList.h"

#include <functional>
#include <memory>
#include <vector>

namespace kormela::ui {
class ScrollView;
}

namespace kormela::puzzle::QuestionListItem {

/// With the separator under it.
inline constexpr double HEIGHT = 50;

using Boxes = std::vector<std::unique_ptr<LetterQuestionsList>>;
/// Boxes consume their touches.
using BoxListener = std::function<void(const LetterQuestionsList&, const ui::TouchEvent&)>;

struct Params {
    double top = 0;
    /// The base folder of the paths of picture clues.
    Folder systemDirectory = Folder::Documents;
};

/// Answers the boxes in the order of the letters. They must be kept as long as the row is in the list.
Boxes addItem(ui::ScrollView& list, const Params& params, const Question& question, const BoxListener& listener);

} // namespace kormela::puzzle::QuestionListItem
