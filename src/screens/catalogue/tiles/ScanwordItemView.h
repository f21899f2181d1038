/// The tile of one puzzle: its cover, grey until the puzzle is on the device, its progress and its name.
#pragma once

#include "screens/catalogue/tiles/Tile.h"

namespace kormela::catalogue {

class ScanwordItemView final : public PuzzleTile {
public:
    ScanwordItemView(ui::Stage& stage, const Options& options);
    static PuzzleTile& create(ui::Group& parent, const Options& options);

    void setCover(const std::optional<File>& cover = {}) override;
    bool isDownload() const override { return isDownload_; }
    void isDownload(bool isOnDevice) override;
    void showDeleteButton() override { deleteButton_->setVisible(true); }
    void hideDeleteButton() override { deleteButton_->setVisible(false); }

private:
    void addBadge(std::optional<int> percent);
    void addPercent(int percent);
    void addLabel(const QString& name);
    void addDeleteButton();
    void reportTouches(ui::DisplayObject& part, TileAction action);

    std::function<void(TileAction, const ui::TouchEvent&)> listener_;
    ui::Rect* cover_ = nullptr;
    ui::DisplayObject* deleteButton_ = nullptr;
    bool isDownload_ = false;
    int touchId_ = 0;
};

} // namespace kormela::catalogue
