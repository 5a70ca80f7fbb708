#include "ui/placement.h"

#include "platform/widgets/units.h"

TwipsPosition mainWindowPosition(const ScreenAndWindowTwips &sizes)
{
    TwipsPosition position;
    position.top = (sizes.screenHeight - sizes.windowHeight) / 4.0f;
    position.left = (sizes.screenWidth - sizes.windowWidth) / 10.0f;
    return position;
}

TwipsPosition infoWindowPosition(const ScreenAndWindowTwips &sizes)
{
    // Halving and quartering whole twips is exact in single precision.
    TwipsPosition position;
    position.left = (sizes.screenWidth - sizes.windowWidth) / 2.0f;
    position.top = (sizes.screenHeight - sizes.windowHeight) / 4.0f;
    return position;
}

QPoint placedOuterTopLeft(PlacementFormula formula, const QRect &screenArea, const QSize &outerSize)
{
    ScreenAndWindowTwips sizes;
    sizes.screenWidth = static_cast<float>(pixelsToTwips(screenArea.width()));
    sizes.screenHeight = static_cast<float>(pixelsToTwips(screenArea.height()));
    sizes.windowWidth = static_cast<float>(pixelsToTwips(outerSize.width()));
    sizes.windowHeight = static_cast<float>(pixelsToTwips(outerSize.height()));
    const TwipsPosition position = formula(sizes);
    return screenArea.topLeft()
        + QPoint(qRound(twipsToPixelsF(position.left)), qRound(twipsToPixelsF(position.top)));
}
