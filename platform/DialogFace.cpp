// The dialog font's face by device pixel ratio, and the application filter that keeps every
// widget in the face of the ratio it is painted at.
#include "DialogFace.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// The bitmap strikes cannot be scaled: at any other ratio than 1 Qt would place their scale-1
// glyphs at scaled positions. The face is chosen per widget because Qt chooses a font engine
// before it knows the painter's scale, so the font matching cannot make the choice.
class DeviceRatioFollower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool HasFontOfItsOwn(const QWidget& widget)
{
    // The others inherit their face from their window or from a parent that has one.
    return widget.isWindow() || widget.testAttribute(Qt::WA_SetFont);
}

void DrawInFaceOfRatio(QWidget& widget)
{
    if (!HasFontOfItsOwn(widget))
        return;
    QFont font = widget.font();
    const QString family = DrawnFamily(font.family(), widget.devicePixelRatioF());
    if (family == font.family())
        return;
    if (family == QString::fromUtf8(kScalableFontFamily))
        RegisterScalableFace();
    font.setFamily(family);
    // Hinting would fit the outlines to the logical pixel grid, one that the ratio does not paint.
    font.setHintingPreference(family == QString::fromUtf8(kScalableFontFamily) ? QFont::PreferNoHinting
                                                                                : QFont::PreferDefaultHinting);
    widget.setFont(font);
}

bool CanChangeTheFace(QEvent::Type type)
{
    switch (type) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // A ratio that changes on the same screen.
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default: return false;
    }
}

bool DeviceRatioFollower::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!CanChangeTheFace(type) || !watched->isWidgetType())
        return false;
    auto& widget = *static_cast<QWidget*>(watched);
    // Before a widget is polished its ratio is a guess, and the font it is being made with is
    // what its layout measures; the Polish event itself comes before the widget counts as polished.
    if (type == QEvent::FontChange && !widget.testAttribute(Qt::WA_WState_Polished))
        return false;
    DrawInFaceOfRatio(widget);
    return false;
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

QFont LayoutFont(const QFont& font)
{
    QFont layout = font;
    if (const QString family = DrawnFamily(font.family(), 1.0); family != font.family()) {
        layout.setFamily(family);
        layout.setHintingPreference(QFont::PreferDefaultHinting);
    }
    return layout;
}

void FollowDeviceRatio()
{
    // One filter for the application, gone with it.
    static QPointer<DeviceRatioFollower> follower;
    if (follower != nullptr)
        return;
    follower = new DeviceRatioFollower(qApp);
    qApp->installEventFilter(follower);
}

}  // namespace platform
