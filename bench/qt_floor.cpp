// The toolkit's floor: a bare Qt Widgets window with the program's thirteen controls at the same
// places, its pictures plain colours made in memory. It reads no definition and decodes nothing.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// A picture control: a filled image drawn from its top-left corner, as the program draws its own.
class Picture : public QWidget {
public:
    Picture(QWidget* window, const QRect& geometry, const QColor& colour, bool shown = true)
        : QWidget(window), image_(geometry.size(), QImage::Format_RGB32) {
        image_.fill(colour);
        setGeometry(geometry);
        setVisible(shown);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

template <class Control>
Control* Place(QWidget* window, const QRect& geometry, const QString& caption) {
    auto* control = new Control(caption, window);
    control->setGeometry(geometry);
    return control;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("sweeplet"));
    window.setGeometry(221, 154, 475, 480);

    new Picture(&window, {31, 72, 202, 201}, Qt::white);
    new Picture(&window, {247, 72, 202, 201}, Qt::white);
    new Picture(&window, {300, 88, 65, 57}, Qt::gray);
    new Picture(&window, {160, 208, 41, 33}, Qt::darkGray, false);
    new Picture(&window, {296, 208, 41, 33}, Qt::darkGray, false);
    Place<QPushButton>(&window, {167, 400, 81, 33}, QStringLiteral("clean"));
    Place<QRadioButton>(&window, {40, 288, 105, 33}, QStringLiteral("Leftroom"));
    Place<QRadioButton>(&window, {288, 288, 113, 25}, QStringLiteral("Rightroom"));
    Place<QCheckBox>(&window, {40, 344, 105, 33}, QStringLiteral("LAshghal"));
    Place<QCheckBox>(&window, {288, 328, 97, 33}, QStringLiteral("RAshghal"));
    Place<QPushButton>(&window, {48, 400, 75, 33}, QStringLiteral("exit"));
    auto* log = new QLineEdit(&window);
    log->setGeometry(40, 32, 121, 21);
    Place<QPushButton>(&window, {288, 400, 75, 25}, QStringLiteral("start"));

    window.show();
    return QApplication::exec();
}
