/*
 * Scales an image onto one page through a routine shared by the system printer and the PDF
 * printer, each of which only prepares its QPrinter.
 */
#include "ui/Printer.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace dorvak::ui {

// Fits the image to the page from its top left corner, keeping its proportions. On a page of 4752
// by 6600, an image of 792 by 573 gets a viewport of 4752 by 3438; the window then maps image
// pixels onto it.
bool paintOnPrinter(const QImage& image, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    return painter.end();
}

SystemPrinter::SystemPrinter()
    : report_([](QWidget* from, const QString& text) { QMessageBox::warning(from, "Print", text); }) {}

bool SystemPrinter::print(const QImage& image, QWidget* from) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        report_(from, "Nothing was printed: no printer is available on this computer.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName("Dorvak");
    if (!paintOnPrinter(image, printer)) {
        report_(from, QString("Nothing was printed: the printer \"%1\" could not be used.").arg(info.printerName()));
        return false;
    }
    return true;
}

// Reports nothing to the user: a failure shows only in the result.
bool PdfPrinter::print(const QImage& image, QWidget*) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    return paintOnPrinter(image, printer);
}

}  // namespace dorvak::ui
