// A few pictures, some inside others, drawn by picture controls and by a picture surface alike.
#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace testpictures {

struct ScenePicture {
    QRect rect;      // in the window, or in the parent picture for a child
    QSize bitmap;    // a gradient of this size, its colours turned over for every other picture
    int parent = -1; // an earlier picture of the scene, or none
    bool visible = true;
};

struct NamedScene {
    const char* name;
    std::vector<ScenePicture> pictures;
};

// The window every scene is drawn in, and the scenes: centring, cutting, children and order.
inline constexpr QSize kSceneWindow(120, 100);
std::vector<NamedScene> Scenes();

// The scene as CStaticPicture controls, each child a child window of its parent, on a ground
// window of the size; as drawn, in device pixels.
QImage DrawnByControls(QSize window, const std::vector<ScenePicture>& scene);

// The same scene as windowless pictures of a surface that lies a few pixels into the window.
QImage DrawnBySurface(QSize window, const std::vector<ScenePicture>& scene);

}  // namespace testpictures
