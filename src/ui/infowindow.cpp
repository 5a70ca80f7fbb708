#include "ui/infowindow.h"

#include "game/spokentexts.h"
#include "platform/core/letterspacing.h"
#include "platform/widgets/accessiblefactory.h"
#include "platform/widgets/drawncanvas.h"
#include "platform/widgets/pagefit.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/windowaccessible.h"
#include "platform/widgets/windowframe.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/placement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

using namespace InfoWindowLayout;

InfoWindow::InfoWindow()
    // An ordinary top-level window without owner, which the main window can
    // come in front of; a tool window would be kept above it.
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
{
    // A dialog to a screen reader, which reads the texts of a dialog when
    // it opens, as it reads a message box.
    installAccessibleFactory<InfoWindow, WindowAccessible, QAccessible::Dialog>();
    setObjectName(QStringLiteral("RYFLABEL"));
    setWindowTitle(QStringLiteral("Programm-Info"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // No window icon: a window that names none gets one of the manager's
    // own (openbox's, or the desktop entry's under KWin), so it names an
    // icon that shows nothing.
    QPixmap noIcon(16, 16);
    noIcon.fill(Qt::transparent);
    setWindowIcon(QIcon(noIcon));
    const QSize client(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    setFixedSize(client);
    // On a web page the tick and Escape close it, as everywhere; a title
    // bar's close box would not answer a tap.
    pagefit::dropTitleBar(*this);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toColour(kPaleAqua));
    setPalette(palette);
    setFont(designFont(kWindowFontPoints));

    buildPanelAndLabels();
    buildTick();
    nameForScreenReaders();

    m_frame = new WindowFrame(*this);
    // A frame other than the one asked for (or none asked for at all) is
    // known once the window maps: it goes to its place by the real one.
    connect(m_frame, &WindowFrame::frameLearnt, this, &InfoWindow::placeAndFillTexts);
    connect(m_frame, &WindowFrame::putBackInPlace, this, &InfoWindow::placeAndFillTexts);
}

void InfoWindow::buildPanelAndLabels()
{
    m_canvas = new DrawnCanvas(this);
    m_canvas->setGeometry(rect());
    DrawnCanvas::Shape panel;
    panel.box = toPixels(kPanel);
    panel.interior = toColour(kNavy);
    panel.outline = toColour(kNavy);
    m_canvas->add(panel, QStringLiteral("Figur1"));
    for (const LabelDesign &design : kLabels) {
        DrawnCanvas::Label label;
        label.box = toPixels(design.box);
        label.background = toColour(design.background);
        label.textColour = toColour(design.text);
        label.font = designFont(design.points, design.bold, design.italic);
        label.alignment =
            Qt::AlignTop | (design.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        label.text = QString::fromUtf16(design.initialText);
        m_labelIds[static_cast<std::size_t>(design.label)] =
            m_canvas->add(label, QLatin1String(design.designName));
    }
    const int okay = canvasId(Label::Okay);
    m_canvas->setClickable(okay, true);
    connect(m_canvas, &DrawnCanvas::elementClicked, this, [this, okay](int id) {
        if (id == okay)
            dismiss();
    });
    connect(m_canvas, &DrawnCanvas::aboutToPaint, this, &InfoWindow::placeAndFillTexts);
}

void InfoWindow::buildTick()
{
    m_tick = new PictureButton(loadPicture(QStringLiteral("haken.xpm"), devicePixelRatioF()),
                               toColour(kNavy), this);
    m_tick->setObjectName(QStringLiteral("Bild1"));
    m_tick->setGeometry(toPixels(kTick));
    connect(m_tick, &QAbstractButton::clicked, this, &InfoWindow::dismiss);
}

void InfoWindow::nameForScreenReaders()
{
    // The logo's three letters and the program's name are one line, read
    // at once: "RYF - Zarmek".
    QString logo;
    for (const Label letter : {Label::LogoR, Label::LogoY, Label::LogoF}) {
        logo += m_canvas->labelText(canvasId(letter));
        m_canvas->setCaptionOf(canvasId(letter), canvasId(Label::ProgramName));
    }
    m_canvas->setAccessibleText(
        canvasId(Label::ProgramName),
        logo + u' ' + m_canvas->labelText(canvasId(Label::ProgramName)).simplified());
    // A screen reader reads a dialog's texts of three words or more as it
    // opens: the address alone is one.
    m_canvas->setAccessibleText(
        canvasId(Label::WebAddress),
        SpokenTexts::kWebAddress.arg(m_canvas->labelText(canvasId(Label::WebAddress))));
    // "O k a y" does what the tick does, which takes the keyboard focus: to
    // a screen reader they are one button, the tick, named by the label.
    const int okay = canvasId(Label::Okay);
    m_tick->setAccessibleName(withoutLetterSpacing(m_canvas->labelText(okay)));
    m_canvas->setCaptionOf(okay, m_tick);
}

void InfoWindow::open()
{
    if (!m_shownBefore) {
        // Placed by its outer size before it maps, so it appears where it
        // stays, where the window manager tells its frame beforehand.
        m_frame->learnFrameBeforeFirstShow();
        m_frame->placeOuterAt(designedPosition());
        m_shownBefore = true;
    }
    if (isHidden())
        m_frame->keepOffTaskbar();
    // Minimised, the window has no taskbar entry to bring it back by: the
    // info button does, as it brings it to the front.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    m_tick->setFocus();
}

void InfoWindow::dismiss()
{
    hide();
    emit dismissed();
}

QPoint InfoWindow::designedPosition() const
{
    // A screen smaller than the window gives a negative place, which the
    // frame's placing keeps on the screen.
    return placedOuterTopLeft(infoWindowPosition, WindowFrame::placementScreen(),
                              m_frame->outerSize());
}

void InfoWindow::placeAndFillTexts()
{
    // Runs on every paint. Moving to where the window already stands and
    // setting the texts the labels already show cause no further paint.
    m_frame->placeOuterAt(designedPosition());
    m_canvas->setLabelText(canvasId(Label::Terms), QString::fromUtf16(kTermsText));
    m_canvas->setLabelText(canvasId(Label::Credit), QString::fromUtf16(kCreditText));
}

void InfoWindow::closeEvent(QCloseEvent *event)
{
    // The close box hides the window, as the tick does; it is shown again later.
    event->ignore();
    dismiss();
}

void InfoWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}
