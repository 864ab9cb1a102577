// CRowImageDelegate: the list box's item delegate, which draws a row once into an image and
// draws that image again for as long as the row would look the same.
#pragma once

#include <QCache>
#include <QFont>
#include <QImage>
#include <QStyledItemDelegate>

class CRowImageDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CRowImageDelegate(QObject* parent = nullptr);
    ~CRowImageDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The list box asks for its last row's size whenever a row is added; a text measured once
    // is not measured again.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Forgets every image and size, which a new style would draw and measure differently.
    void Forget();

    // How many row images have been drawn so far.
    int ImagesDrawn() const { return m_imagesDrawn; }

    // Everything that decides how a row looks: the same key, the same pixels.
    struct Key {
        QString text;
        QSize size;
        qreal ratio = 1;
        QImage::Format format = QImage::Format_Invalid;
        QRgb ground = 0;
        int state = 0;
        int features = 0;
        int alignment = 0;
        int elide = 0;
        int direction = 0;
        int colourGroup = 0;
        qint64 palette = 0;
        QFont font;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // Everything that decides a row's size.
    struct SizeKey {
        QString text;
        QFont font;
        const QStyle* style = nullptr;
        QSize decorationSize;
        int features = 0;
        int alignment = 0;
        int decorationPosition = 0;
        int direction = 0;
        int wrapWidth = 0;
        friend bool operator==(const SizeKey&, const SizeKey&) = default;
    };

private:
    mutable QCache<Key, QImage> m_images;
    mutable QCache<SizeKey, QSize> m_sizes;
    mutable int m_imagesDrawn = 0;
};

size_t qHash(const CRowImageDelegate::Key& key, size_t seed = 0);
size_t qHash(const CRowImageDelegate::SizeKey& key, size_t seed = 0);
