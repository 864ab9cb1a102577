// The dialog font's face by device pixel ratio, and the watcher that keeps each window in the
// face of the screen it is shown on.
#include "platform/look/DialogFace.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Set on a window once its face is followed.
constexpr const char* kFollowedProperty = "followsScreenFace";

// The bitmap strikes cannot be scaled: at any other ratio than 1 Qt would place their scale-1
// glyphs at scaled positions. The face is chosen per window because Qt chooses a font engine
// before it knows the painter's scale, so the font matching cannot make the choice.
class ScreenFace final : public QObject {
public:
    explicit ScreenFace(QWidget& window);

    void DrawInFaceOfRatio();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's own window system window exists once it is shown; it may be made again.
    void WatchWindow();
    void WatchScreen(QScreen* screen);

    QWidget& m_window;
    QPointer<QWindow> m_handle;
    QMetaObject::Connection m_logicalDpi;
    QMetaObject::Connection m_physicalDpi;
};

ScreenFace::ScreenFace(QWidget& window) : QObject(&window), m_window(window)
{
    window.installEventFilter(this);
}

bool ScreenFace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Before the window's own handling, which lays a message box out in its face.
        WatchWindow();
        DrawInFaceOfRatio();
        break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange: DrawInFaceOfRatio(); break;
#endif
    default: break;
    }
    return false;
}

void ScreenFace::WatchWindow()
{
    QWindow* handle = m_window.windowHandle();
    if (handle == nullptr || handle == m_handle)
        return;
    m_handle = handle;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
        WatchScreen(screen);
        DrawInFaceOfRatio();
    });
    WatchScreen(handle->screen());
}

void ScreenFace::WatchScreen(QScreen* screen)
{
    disconnect(m_logicalDpi);
    disconnect(m_physicalDpi);
    if (screen == nullptr)
        return;
    // A screen whose scale changes says so through its resolution.
    m_logicalDpi = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFace::DrawInFaceOfRatio);
    m_physicalDpi = connect(screen, &QScreen::physicalDotsPerInchChanged, this, &ScreenFace::DrawInFaceOfRatio);
}

void DrawInFace(QWidget& widget, double ratio)
{
    const QFont font = widget.font();
    if (DrawnFamily(font.family(), ratio) != font.family())
        widget.setFont(DrawnFont(font, ratio));
}

void ScreenFace::DrawInFaceOfRatio()
{
    const double ratio = m_window.devicePixelRatioF();
    DrawInFace(m_window, ratio);
    // The others inherit their face from the window or from a parent that has a font of its own.
    for (QWidget* control : m_window.findChildren<QWidget*>()) {
        if (control->window() == &m_window && control->testAttribute(Qt::WA_SetFont))
            DrawInFace(*control, ratio);
    }
}

bool IsScalable(const QString& family)
{
    return family == QString::fromUtf8(kScalableFontFamily);
}

}  // namespace

void RegisterScalableFace()
{
    static const bool registered = [] {
        const QString file = QString::fromUtf8(kScalableFontFile);
        return QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
    }();
    (void)registered;
}

QString DrawnFamily(const QString& family, double ratio)
{
    // The strikes are drawn as they are only where a logical pixel is one device pixel.
    const bool oneToOne = ratio == 1.0;
    const QString bitmap = QString::fromUtf8(kDialogFontFamily);
    const QString scalable = QString::fromUtf8(kScalableFontFamily);
    if (family == bitmap && !oneToOne)
        return scalable;
    if (family == scalable && oneToOne)
        return bitmap;
    return family;
}

QFont DrawnFont(const QFont& font, double ratio)
{
    const QString family = DrawnFamily(font.family(), ratio);
    if (!IsScalable(family))
        return LayoutFont(font);
    RegisterScalableFace();
    QFont drawn = font;
    drawn.setFamily(family);
    drawn.setStretch(kScalableFontStretch);
    // Hinting would fit the outlines to the logical pixel grid, one that the ratio does not paint.
    drawn.setHintingPreference(QFont::PreferNoHinting);
    return drawn;
}

QFont LayoutFont(const QFont& font)
{
    QFont layout = font;
    if (IsScalable(font.family())) {
        layout.setFamily(DrawnFamily(font.family(), 1.0));
        layout.setStretch(QFont::AnyStretch);
        layout.setHintingPreference(QFont::PreferDefaultHinting);
    }
    return layout;
}

void FollowScreenFace(QWidget& window)
{
    if (!window.isWindow() || window.property(kFollowedProperty).toBool())
        return;
    window.setProperty(kFollowedProperty, true);
    // The window's child. Until it is shown, its screen's ratio stands for its own: a menu or a
    // tooltip is sized before it is shown.
    (new ScreenFace(window))->DrawInFaceOfRatio();
}

}  // namespace platform
