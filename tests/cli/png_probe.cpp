// Counts the black and the white pixels of a rectangle of a PNG, for the page export's tests.
//
// usage: png_probe FILE X0 Y0 [X1 Y1]
// Prints "BLACK WHITE" for the pixels from (X0, Y0) to (X1, Y1), both included (one pixel
// without the second corner). Black is every channel below 96: the page's black pens and text,
// not its blue, violet or red ones; white is every channel 255. Exit status 2 when the file
// does not read as an image or the rectangle leaves it.
#include <QColor>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsBlack(QRgb pixel) {
    return qRed(pixel) < 96 && qGreen(pixel) < 96 && qBlue(pixel) < 96;
}

bool IsWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: png_probe FILE X0 Y0 [X1 Y1]\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "png_probe: %s does not read as an image\n", argv[1]);
        return 2;
    }
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]);
    const int x1 = argc == 6 ? std::atoi(argv[4]) : x0, y1 = argc == 6 ? std::atoi(argv[5]) : y0;
    if (x0 < 0 || y0 < 0 || x1 < x0 || y1 < y0 || x1 >= image.width() || y1 >= image.height()) {
        std::fprintf(stderr, "png_probe: the rectangle leaves the %d x %d image\n", image.width(),
                     image.height());
        return 2;
    }
    int black = 0, white = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const QRgb pixel = image.pixel(x, y);
            black += IsBlack(pixel);
            white += IsWhite(pixel);
        }
    }
    std::printf("%d %d\n", black, white);
    return 0;
}
