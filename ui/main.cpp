#include "Unit1.h"
#include "application.h"

#include <QtGlobal>

namespace {

// Qt's own notes about the session are of no use to the user of a window.
void keepQuiet(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, {}, message);
}

} // namespace

int main(int argc, char **argv) {
    qInstallMessageHandler(keepQuiet);
    TApplication application(argc, argv);
    TForm1 form;
    Form1 = &form;
    form.show();
    return application.exec();
}
