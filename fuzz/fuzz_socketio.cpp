// Socket.IO client: the input's UTF-8 text is one Engine.IO frame sent by the server. The
// client's frame decoding is private to SocketIoClient and runs only on a received websocket
// message, so each input goes over a real loopback websocket: a fresh client connects, the
// frame is sent, then a ping; the client's pong (or its closing the connection) shows that
// the frame has been handled.
#include "realtime/socketioclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void harnessFailure(const char *what)
{
    std::fprintf(stderr, "fuzz_socketio: %s\n", what);
    std::abort();
}

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The client logs every dropped frame; only a fatal message matters here.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

class Harness
{
public:
    Harness()
        : m_server(QStringLiteral("fuzz"), QWebSocketServer::NonSecureMode)
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            harnessFailure("cannot listen on loopback");
        m_url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

    void run(const QString &frame)
    {
        SocketIoClient::Options options;
        options.server = m_url;
        options.auth = Json{{"token", "fuzz"}};
        options.reconnect = false;
        auto client = std::make_unique<SocketIoClient>(options);
        QObject::connect(client.get(), &SocketIoClient::eventReceived, client.get(),
                         [](const QString &name, const Json &args) {
                             (void)name.size();
                             (void)args.dump();
                         });
        QObject::connect(client.get(), &SocketIoClient::connectError, client.get(),
                         [](const Json &data) { (void)data.dump(); });
        client->connectToServer();

        QPointer<QWebSocket> peer;
        waitFor([&] {
            if (!peer && m_server.hasPendingConnections())
                peer = m_server.nextPendingConnection();
            return bool(peer);
        });
        int pongs = 0;
        QObject::connect(peer, &QWebSocket::textMessageReceived, peer,
                         [&pongs](const QString &text) {
                             if (text == QLatin1String("3"))
                                 ++pongs;
                         });
        // A ping frame ("2" with anything after it) is answered too.
        const int expected = (frame.startsWith(QLatin1Char('2')) ? 1 : 0) + 1;
        peer->sendTextMessage(frame);
        peer->sendTextMessage(QStringLiteral("2"));
        waitFor(
            [&] { return pongs >= expected || peer->state() != QAbstractSocket::ConnectedState; });

        client.reset();
        peer->abort();
        delete peer;
    }

private:
    template<typename Done> void waitFor(Done done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.hasExpired(10000))
                harnessFailure("the client did not answer within 10 s");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }

    QWebSocketServer m_server;
    QUrl m_url;
};

Harness *harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_socketio";
    static char *argv[] = {name, nullptr};
    qInstallMessageHandler(quiet);
    static QCoreApplication app(argc, argv);
    static Harness instance;
    harness = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    harness->run(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
