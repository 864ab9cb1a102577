// Drawing one scene of pictures by controls and by a picture surface, for comparing the two.
#include "PictureScene.h"

#include <QCoreApplication>

#include "TestPictures.h"
#include "platform/PictureSurface.h"
#include "platform/StaticPicture.h"
#include "platform/WindowlessPicture.h"

namespace testpictures {

namespace {

// Renders the same list of pictures in two ways, once as nested widgets and once as windowless
// pictures on a single surface, and returns a grab of each window. Both ways take their bitmaps
// from here by position in the list; odd positions get inverted colours, so neighbouring pictures
// that overlap can be told apart. An entry without a size gives a null image.
QImage BitmapOf(const ScenePicture& picture, std::size_t index)
{
    if (picture.bitmap.isEmpty())
        return QImage();
    QImage bitmap = Gradient(picture.bitmap.width(), picture.bitmap.height());
    if (index % 2 == 1)
        bitmap.invertPixels();
    return bitmap;
}

}  // namespace

// Each entry gives a rectangle, a bitmap size and, where needed, the index of its parent and
// whether it is visible. A parent must come before its children. The first scene leaves odd
// margins on purpose: 31 - 10 = 21 and 11 - 4 = 7 do not halve evenly.
std::vector<NamedScene> Scenes()
{
    return {
        {"centred by integer halves", {{{10, 10, 40, 30}, {10, 6}}, {{60, 10, 31, 11}, {10, 4}}, {{10, 50, 30, 40}, {25, 33}}}},
        {"a picture larger than its rectangle is cut to it", {{{10, 10, 20, 20}, {31, 26}}}},
        {"a chip over its square", {{{10, 10, 30, 80}, {25, 70}}, {{5, 20, 20, 20}, {20, 20}, 0}}},
        {"a child hanging out of its parent is cut to the parent", {{{20, 20, 40, 40}, {40, 40}}, {{30, 30, 30, 30}, {30, 30}, 0}}},
        {"a hidden parent hides its children", {{{20, 20, 40, 40}, {40, 40}, -1, false}, {{5, 5, 20, 20}, {20, 20}, 0}}},
        {"a hidden child", {{{20, 20, 40, 40}, {40, 40}}, {{5, 5, 20, 20}, {20, 20}, 0, false}}},
        {"later pictures over earlier ones", {{{10, 10, 50, 50}, {50, 50}}, {{40, 40, 50, 50}, {50, 50}}, {{30, 5, 20, 20}, {20, 20}, -1, false}}},
        {"a grandchild is cut to both its parents",
         {{{10, 10, 60, 60}, {60, 60}}, {{30, 0, 40, 40}, {40, 40}, 0}, {{20, 20, 30, 30}, {30, 30}, 1}}},
        {"no bitmap draws nothing", {{{10, 10, 30, 30}, {0, 0}}}},
    };
}

QImage DrawnByControls(QSize window, const std::vector<ScenePicture>& scene)
{
    GroundWindow ground(window);
    std::vector<CStaticPicture*> controls;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        const ScenePicture& picture = scene[i];
        QWidget* parent = &ground;
        // Looks up a control made in an earlier round, so an index at or past i would read beyond
        // the vector.
        if (picture.parent >= 0)
            parent = controls[static_cast<std::size_t>(picture.parent)];
        auto* control = new CStaticPicture(parent);
        control->setGeometry(picture.rect);
        control->SetBitmap(BitmapOf(picture, i));
        // Hiding a widget explicitly keeps it hidden even when its parent is shown.
        control->setVisible(picture.visible);
        controls.push_back(control);
    }
    // Lets posted and pending events be handled before the picture is taken.
    QCoreApplication::processEvents();
    return Grab(ground);
}

QImage DrawnBySurface(QSize window, const std::vector<ScenePicture>& scene)
{
    GroundWindow ground(window);
    auto* surface = new CPictureSurface(&ground);
    // Starts away from the window's corner yet still reaches its far edges: a 100 x 90 window
    // gives a 98 x 87 surface at (2, 3).
    surface->setGeometry(QRect(QPoint(2, 3), window - QSize(2, 3)));
    surface->show();
    std::vector<CWindowlessPicture*> pictures;
    for (std::size_t i = 0; i < scene.size(); ++i) {
        const ScenePicture& picture = scene[i];
        // Top-level pictures hang on the surface, nested ones on a picture made earlier in this
        // loop.
        auto* made = picture.parent >= 0 ? new CWindowlessPicture(pictures[static_cast<std::size_t>(picture.parent)])
                                         : new CWindowlessPicture(surface);
        made->SetRect(picture.rect);
        made->SetBitmap(BitmapOf(picture, i));
        made->SetVisible(picture.visible);
        pictures.push_back(made);
    }
    QCoreApplication::processEvents();
    return Grab(ground);
}

}  // namespace testpictures
