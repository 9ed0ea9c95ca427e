// The anchor of the app's whole-process start (bench/app_start.sh): a bare Qt
// program that draws LABELS lines of text (300 by default, the first
// argument) in rows down a 360 x 640 phone window at 3x, as the app's home
// screen is drawn, and writes the picture to the PNG file the second
// argument names, then exits. It uses no part of the framework.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int labels = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("bare_labels.png");

    constexpr double scale = 3;
    QImage image(QSize(360 * 3, 640 * 3), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    // Three labels a row, as the app's list rows carry; rows past the
    // window's foot are laid out and drawn clipped, as the app's are.
    for (int i = 0; i < labels; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        painter.drawText(QPointF(8 + column * 118, 16 + row * 20), QStringLiteral("城市之声 %1 · Vesk+").arg(i));
    }
    painter.end();
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "bare_labels: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
