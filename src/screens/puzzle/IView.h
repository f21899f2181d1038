/// What the puzzle presenter asks of a screen. By itself it is a view that draws nothing.
#pragma once

#include "base/Deployment.h"
#include "model/puzzle/Cell.h"
#include "model/puzzle/GridEvent.h"
#include "platform/File.h"
#include "screens/puzzle/PuzzleViewOptions.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kormela {
class GridData;
}

namespace kormela::puzzle {

enum class TypeView { grid, questionsList };

struct ShownPuzzle {
    /// Shared, because a scene that is fading out still shows its cells after the presenter has loaded others.
    std::shared_ptr<const GridData> grid;
    Edition kind = Edition::Bivoro;
    /// The base folder of the paths of picture clues.
    Folder systemDirectory = Folder::Documents;
};

/// Columns and rows are counted from 1.
class IView {
public:
    virtual ~IView() = default;

    virtual void setProgressLinePercents(const std::vector<int>& /*percents*/) {}
    /// Replaces all options.
    virtual void setOptions(const PuzzleViewOptions&) {}
    virtual void createKeyboard() {}
    virtual void hideKeyboard() {}
    virtual void showKeyboard() {}
    virtual void showScanword(const ShownPuzzle&) {}
    virtual void changeStateCell(int /*x*/, int /*y*/, STATE_CELL) {}
    virtual void setTextCell(int /*x*/, int /*y*/, const QString& /*text*/, const std::optional<KeywordParams>&) {}
    virtual void updateZoomBorders() {}
    virtual void showBigQuestionText(const QString& /*text*/) {}
    virtual void showMessageAccentShop() {}
    virtual void onTouchPopupGoShop() {}
    virtual void showMessagePercentComplete(int /*percent*/) {}
    virtual void showJoke(const QString& /*text*/) {}
    virtual void setCountHints(int /*count*/) {}
    virtual void hideHighlightHintButton() {}
    virtual void showTutorialUI() {}
    virtual void showHowToPlay() {}
    virtual void showVideoAvailable() {}
    virtual bool isShowRevardVideoHint() const { return false; }
    virtual bool isBlinkMenuBar() const { return false; }
    virtual void showVideoNotAvailable() {}
    virtual void setProgressComplete(int /*done*/, int /*total*/) {}
    virtual TypeView getTypeView() const { return TypeView::grid; }
    virtual void highlightAnswerBorder(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}

    virtual void moveToQuestion(QPoint /*question*/, QPoint /*activeCell*/) {}
    virtual void showMessageHintsEnded(const QString& /*title*/, const QString& /*message*/) {}
    virtual void showHowToBuy() {}
};

} // namespace kormela::puzzle
