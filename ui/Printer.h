#pragma once
// Printing of a form's image. The program prints to the default printer with
// no dialog; where that cannot be done it says so and nothing else changes.

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class QPrinter;

namespace dorvak::ui {

class Printer {
public:
    virtual ~Printer() = default;
    // Prints one page holding the image; false when nothing was printed.
    virtual bool print(const QImage& image, QWidget* from) = 0;
};

// Lays the image out on a page of a QPrinter that is ready to paint on.
bool paintOnPrinter(const QImage& image, QPrinter& printer);

// The default printer, no dialog. Failures go to `report` (a message box by default).
class SystemPrinter final : public Printer {
public:
    using Reporter = std::function<void(QWidget*, const QString&)>;
    SystemPrinter();
    explicit SystemPrinter(Reporter report) : report_(std::move(report)) {}
    bool print(const QImage& image, QWidget* from) override;

private:
    Reporter report_;
};

// Prints through Qt's real print path into a PDF file.
class PdfPrinter final : public Printer {
public:
    explicit PdfPrinter(QString path) : path_(std::move(path)) {}
    bool print(const QImage& image, QWidget* from) override;

private:
    QString path_;
};

// Keeps the images it is given (tests).
class KeepingPrinter final : public Printer {
public:
    bool print(const QImage& image, QWidget*) override {
        pages.push_back(image);
        return true;
    }
    std::vector<QImage> pages;
};

}  // namespace dorvak::ui
