#pragma once

#include "ui/infowindowlayout.h"

#include <QWidget>

#include <array>

class DrawnCanvas;
class PictureButton;
class WindowFrame;

// The information window "RYFLABEL": the maker's logo line, the terms of
// use, credit and contact, the web address, and two ways to close it. It is
// modeless and owned by no window; there is one for the whole run.
class InfoWindow : public QWidget
{
    Q_OBJECT

public:
    InfoWindow();

    // Shows the window in front; its next paint places it.
    void open();

    // Hides the window: the tick, "O k a y", Escape and the close box.
    void dismiss();
    // Runs on every paint: places the window and fills its two texts.
    void placeAndFillTexts();

    DrawnCanvas *canvas() const { return m_canvas; }

signals:
    // The player closed the window.
    void dismissed();

public:
    PictureButton *tick() const { return m_tick; }
    int canvasId(InfoWindowLayout::Label label) const
    {
        return m_labelIds[static_cast<std::size_t>(label)];
    }
    // Where the window places its outer frame on the screen, in pixels.
    QPoint designedPosition() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildPanelAndLabels();
    void buildTick();
    // The logo as one line, "O k a y" as the tick's name.
    void nameForScreenReaders();

    WindowFrame *m_frame = nullptr;
    bool m_shownBefore = false;
    DrawnCanvas *m_canvas = nullptr;
    PictureButton *m_tick = nullptr;
    std::array<int, InfoWindowLayout::kLabels.size()> m_labelIds{};
};
