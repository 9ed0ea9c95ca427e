/*
 * Ties a display list root to an optional window and to image rendering, with one scale of device
 * pixels per stage unit shared by both. The root's paint requests come back through handlers set
 * in the constructor and become widget updates, or nothing while there is no window. Pending
 * layout has to run before painting: renderToImage settles it first, while paint just draws and
 * then tells the root that it is done.
 */
#include "tk/core/Stage.h"

#include "rt/system/Capabilities.h"
#include "tk/core/LayoutManager.h"
#include "tk/core/StageWidget.h"
#include "tk/display/DisplayListPainter.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/native/NativeOverlayHost.h"
#include "tk/text/Fonts.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

namespace tk {

Stage::Stage(const QSizeF& logicalSize, double scale)
    : m_root(rt::make<StageRoot>()), m_scale(std::isnan(scale) || scale <= 0 ? runtimeScale() : scale)
{
    // Text on the stage needs the toolkit's fonts (registering twice does nothing).
    Fonts::registerFonts();
    m_root->setStageSize(logicalSize.width(), logicalSize.height());
    m_root->setPaintRequestHandler([this] { paintRequested(); });
    m_root->setPaintNowHandler([this] {
        if (m_widget)
            m_widget->repaint();
    });
    // Widgets need a widget application; without one the overlays stay hidden.
    m_overlays = std::make_unique<NativeOverlayHost>(
        *m_root, [this]() -> QWidget* { return qobject_cast<QApplication*>(qApp) ? window() : nullptr; }, m_scale);
    m_root->setOverlayHost(m_overlays.get());
}

Stage::~Stage()
{
    // The root is shared and may outlive the stage, so the handlers that capture this are taken
    // off first.
    m_root->setPaintRequestHandler({});
    m_root->setPaintNowHandler({});
    // The overlays get their widgets back before the window that holds them goes.
    m_root->setOverlayHost(nullptr);
    m_overlays.reset();
    m_widget.reset();
}

void Stage::useOffscreenPlatformIfHeadless()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

double Stage::runtimeScale()
{
    const double dpi = rt::Capabilities::screenDPI();
    // A 240 dpi screen gives 240 / 160 = 1.5; a density that is not positive counts as 1.
    return dpi > 0 ? dpi / AUTHORED_DPI : 1;
}

QSizeF Stage::size() const
{
    return QSizeF(m_root->stageWidth(), m_root->stageHeight());
}

void Stage::setSize(const QSizeF& logicalSize)
{
    m_root->setStageSize(logicalSize.width(), logicalSize.height());
    if (m_widget)
        m_widget->resize(qRound(logicalSize.width() * m_scale), qRound(logicalSize.height() * m_scale));
}

void Stage::setBackgroundColor(const QColor& color)
{
    m_background = color;
    m_root->requestPaint();
}

QWidget* Stage::window()
{
    if (!m_widget) {
        m_widget = std::make_unique<StageWidget>(*this);
        const QSizeF s = size();
        m_widget->resize(qRound(s.width() * m_scale), qRound(s.height() * m_scale));
    }
    return m_widget.get();
}

void Stage::show()
{
    window()->show();
}

void Stage::paintRequested()
{
    // Qt coalesces updates into one paint on a later turn of the loop.
    if (m_widget)
        m_widget->update();
}

void Stage::settleLayout()
{
    LayoutManager& manager = LayoutManager::getInstance();
    // A paint asked for during a validation must not start a second one inside it.
    if (!manager.isValidating() && manager.isInvalid())
        manager.validateNow();
}

void Stage::paint(Canvas& canvas)
{
    DisplayListPainter::paintContents(*m_root, canvas);
    m_root->paintDone();
}

QImage Stage::renderToImage()
{
    settleLayout();
    // The overlays follow the layout, so they are synchronised after it has settled.
    m_overlays->sync();
    QImage image = PainterCanvas::createImage(size(), m_scale, m_background);
    {
        QPainter painter(&image);
        {
            PainterCanvas canvas(painter, QRectF(QPointF(0, 0), size()));
            paint(canvas);
        }
        // The image's device pixel ratio still applies to the reset painter, so 1 / scale brings
        // it to device pixels: 3 x 1/3 = 1.
        painter.resetTransform();
        painter.scale(1 / m_scale, 1 / m_scale);
        m_overlays->render(painter);
    }
    return image;
}

bool Stage::screenshot(const QString& path)
{
    return renderToImage().save(path, "PNG");
}

} // namespace tk
