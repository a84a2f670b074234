#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/application.h"
#include "platform/qt_text.h"

namespace platform {

namespace {

// While the toolkit starts, a fatal message (no display, no platform plugin) ends the
// process with status 1 after printing it, where Qt would abort.
void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

struct Application::State {
    // The toolkit sees the program's name and no arguments.
    char programName[13] = "trelmondavix";
    char* arguments[2] = {programName, nullptr};
    int argumentCount = 1;
    std::unique_ptr<QApplication> application;
    Form* mainForm = nullptr;
    std::function<void()> destroyMainForm;
};

Application::Application() : state_(std::make_unique<State>()) {}

Application::~Application() {
    if (state_->destroyMainForm)
        state_->destroyMainForm();
    state_->application.reset();
}

void Application::Initialize() {
    if (state_->application)
        return;
    const QtMessageHandler previous = qInstallMessageHandler(ExitOnFatal);
    state_->application = std::make_unique<QApplication>(state_->argumentCount, state_->arguments);
    qInstallMessageHandler(previous);
}

void Application::SetTitle(std::u16string_view title) {
    // Only the application name: a display name would be appended to every caption.
    QCoreApplication::setApplicationName(ToQString(title));
    QGuiApplication::setDesktopFileName(ToQString(title));
}

void Application::SetMainForm(Form* form, std::function<void()> destroy) {
    if (state_->destroyMainForm)
        state_->destroyMainForm();
    state_->mainForm = form;
    state_->destroyMainForm = std::move(destroy);
}

int Application::Run() {
    if (state_->mainForm == nullptr || !state_->application)
        return EXIT_FAILURE;
    state_->mainForm->Show();
    const int status = QApplication::exec();
    if (state_->destroyMainForm)
        std::exchange(state_->destroyMainForm, {})();
    state_->mainForm = nullptr;
    return status;
}

}  // namespace platform
