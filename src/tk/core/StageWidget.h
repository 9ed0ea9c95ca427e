#pragma once

#include <QWidget>

namespace tk {

class Stage;
class StageRoot;

// The QWidget that shows a Stage: paints the display list when Qt asks and
// hands mouse (touch arrives as mouse), wheel and key input to the stage's
// root in stage coordinates. Closing the window is the program's exiting
// notice (rt::Lifecycle): a listener that prevents it keeps the window open.
// Qt's application state reaches rt::Lifecycle as the foreground report.
class StageWidget final : public QWidget {
public:
    explicit StageWidget(Stage& stage);
    ~StageWidget() override;

    // The root's modifier bits for Qt's keyboard modifiers.
    static int modifiersOf(Qt::KeyboardModifiers modifiers);
    // Hands a key press or release to the root (to the focused object);
    // false when a listener prevented its default. Native overlays that take
    // keys themselves route them here first.
    static bool routeKey(StageRoot& root, const QKeyEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointF toStage(const QPointF& widgetPoint) const;

    Stage& m_stage;
};

} // namespace tk
