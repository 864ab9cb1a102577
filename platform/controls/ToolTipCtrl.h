// CToolTipCtrl: tooltips for rectangles of a window ("tools" by id), shown while the pointer
// rests on them.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

class CToolTipCtrl : public QObject {
    Q_OBJECT

public:
    CToolTipCtrl() = default;

    // Makes the control a child of parent, which owns it from then on.
    void Create(QWidget* parent);

    // Tool id shows text while the pointer rests inside rect of window (window coordinates).
    void AddTool(QWidget* window, const QString& text, const QRect& rect, int toolId);
    // Tool id of window shows text from now on; nothing happens when there is no such tool.
    void UpdateTipText(const QString& text, QWidget* window, int toolId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        QWidget* window;
        int id;
        QString text;
        QRect rect;
    };
    void OnWindowDestroyed(QObject* window);
    Tool* Find(const QWidget* window, int toolId);

    std::vector<Tool> m_tools;
};
