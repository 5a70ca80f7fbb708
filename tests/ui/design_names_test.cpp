// Each element of both windows carries its name in the design, by which a
// reader of the design finds it: the windowed elements as their objectName,
// the drawn ones as their name on the canvas.
#include "designeddrawing.h"
#include "uitestsupport.h"

#include "ui/infowindow.h"

#include <QTest>

using namespace MainWindowLayout;

using DesignNames = WindowTest;

TEST_F(DesignNames, EveryElementOfTheMainWindowCarriesItsDesignName)
{
    open({"Haus"});
    EXPECT_EQ(w().objectName(), QStringLiteral("zarmek"));
    EXPECT_EQ(w().letterBoard()->objectName(), QStringLiteral("Liste1"));
    EXPECT_EQ(w().ensureChooser()->objectName(), QStringLiteral("Datei1"));
    const struct
    {
        Button button;
        const char *name;
    } buttons[] = {
        {Button::Quit, "Bild1"},    {Button::Info, "Bild2"}, {Button::Lists, "Bild3"},
        {Button::NewWord, "Bild4"}, {Button::Hint, "Bild5"},
    };
    for (const auto &b : buttons)
        EXPECT_EQ(w().button(b.button)->objectName(), QLatin1String(b.name));

    const struct
    {
        const char *name;
        Label label;
    } labels[] = {
        {"Bezeichnung1", Label::MaskedWord},     {"Bezeichnung2", Label::Solution},
        {"Bezeichnung3", Label::QuitCaption},    {"Bezeichnung4", Label::InfoCaption},
        {"Bezeichnung5", Label::NewWordCaption}, {"Bezeichnung6", Label::HintCaption},
        {"Bezeichnung7", Label::ListsCaption},   {"Bezeichnung8", Label::WonTally},
        {"Bezeichnung9", Label::LostTally},      {"Bezeichnung10", Label::HintTally},
        {"Bezeichnung11", Label::WonCaption},    {"Bezeichnung12", Label::LostCaption},
        {"Bezeichnung13", Label::HintsCaption},
    };
    for (const auto &l : labels)
        EXPECT_EQ(DrawnCanvasTestAccess::find(*w().canvas(), QString::fromLatin1(l.name)),
                  w().canvasId(l.label))
            << l.name;

    using E = DrawingElement;
    const struct
    {
        const char *name;
        E element;
    } shapesAndLines[] = {
        {"Figur1", E::Cover},          {"Figur2", E::Post},           {"Figur3", E::Beam},
        {"Figur4", E::HangedHead},     {"Figur5", E::HangedBody},     {"Figur6", E::FreedHead},
        {"Figur7", E::FreedBody},      {"Linie1", E::Rope},           {"Linie2", E::HangedLeftArm},
        {"Linie3", E::HangedRightArm}, {"Linie4", E::HangedLeftLeg},  {"Linie5", E::HangedRightLeg},
        {"Linie6", E::Brace},          {"Linie7", E::FreedLeftArm},   {"Linie8", E::FreedRightArm},
        {"Linie9", E::FreedLeftLeg},   {"Linie10", E::FreedRightLeg},
    };
    for (const auto &e : shapesAndLines)
        EXPECT_EQ(DrawnCanvasTestAccess::find(*w().canvas(), QString::fromLatin1(e.name)),
                  w().canvasId(e.element))
            << e.name;
    // The strip's decorations have their names too, and lie where the design
    // stacks them: its background behind its captions, its edge after them.
    EXPECT_LT(DrawnCanvasTestAccess::find(*w().canvas(), u"Figur8"),
              w().canvasId(Label::QuitCaption));
    EXPECT_GT(DrawnCanvasTestAccess::find(*w().canvas(), u"Linie11"),
              w().canvasId(Label::ListsCaption));
}

TEST_F(DesignNames, EveryElementOfTheInformationWindowCarriesItsDesignName)
{
    open({"Haus"});
    clickAt(w().button(Button::Info), QPoint(16, 16));
    InfoWindow *info = w().infoWindow();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->objectName(), QStringLiteral("RYFLABEL"));
    EXPECT_EQ(info->tick()->objectName(), QStringLiteral("Bild1"));
    EXPECT_EQ(DrawnCanvasTestAccess::find(*info->canvas(), u"Figur1"), 0)
        << "the panel, behind everything";
    const struct
    {
        const char *name;
        InfoWindowLayout::Label label;
    } labels[] = {
        {"Bezeichnung1", InfoWindowLayout::Label::Okay},
        {"Bezeichnung2", InfoWindowLayout::Label::LogoR},
        {"Bezeichnung3", InfoWindowLayout::Label::LogoY},
        {"Bezeichnung4", InfoWindowLayout::Label::LogoF},
        {"Bezeichnung5", InfoWindowLayout::Label::ProgramName},
        {"Bezeichnung6", InfoWindowLayout::Label::Terms},
        {"Bezeichnung7", InfoWindowLayout::Label::Credit},
        {"Bezeichnung8", InfoWindowLayout::Label::WebAddress},
    };
    for (const auto &l : labels)
        EXPECT_EQ(DrawnCanvasTestAccess::find(*info->canvas(), QString::fromLatin1(l.name)),
                  info->canvasId(l.label))
            << l.name;
}
