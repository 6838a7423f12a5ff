// A virtual ESC/POS network printer for tests and the demo. Each connection is one job:
// when the client closes it, the paper goes to DIR/job-NNNN.png and what was understood to
// DIR/job-NNNN.json (written last, so a reader that sees the JSON finds the PNG too).
#include "escposinterpreter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

struct Options
{
    int dotWidth = 576;
    qint64 closeAfter = -1; // close the connection once this many bytes arrived
    bool stall = false; // accept, then never read
    int slowMs = 0; // read in small pieces with this pause between them
};

class VirtualPrinter : public QObject
{
public:
    VirtualPrinter(QString outDir, Options options)
        : m_outDir(std::move(outDir))
        , m_options(options)
    {
        QDir().mkpath(m_outDir);
        connect(&m_server, &QTcpServer::newConnection, this, &VirtualPrinter::accept);
    }

    bool listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return m_server.serverPort(); }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto *buffer = new QByteArray;
            QPointer<QTcpSocket> guard(socket);
            if (m_options.stall) {
                socket->setReadBufferSize(1);
                connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
                continue;
            }
            if (m_options.slowMs > 0)
                socket->setReadBufferSize(256);
            auto readSome = [this, guard, buffer] {
                if (!guard)
                    return;
                buffer->append(guard->readAll());
                if (m_options.closeAfter >= 0 && buffer->size() >= m_options.closeAfter)
                    guard->abort();
            };
            if (m_options.slowMs > 0) {
                auto *timer = new QTimer(socket);
                timer->setInterval(m_options.slowMs);
                connect(timer, &QTimer::timeout, socket, readSome);
                timer->start();
            } else {
                connect(socket, &QTcpSocket::readyRead, socket, readSome);
            }
            connect(socket, &QTcpSocket::disconnected, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                writeJob(*buffer);
                delete buffer;
                socket->deleteLater();
            });
        }
    }

    void writeJob(const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return;
        const EscPosJob job = interpretEscPos(bytes, m_options.dotWidth);
        const QString base = QDir(m_outDir).filePath(
            QStringLiteral("job-%1").arg(++m_jobs, 4, 10, QLatin1Char('0')));
        job.paper.save(base + QStringLiteral(".png"));
        QSaveFile json(base + QStringLiteral(".json"));
        if (json.open(QIODevice::WriteOnly)) {
            json.write(QByteArray::fromStdString(job.toJson().dump(2)));
            json.commit();
        }
        std::printf("job %d: %lld bytes, %d x %d, %s\n", m_jobs,
                    static_cast<long long>(bytes.size()), job.paper.width(), job.paper.height(),
                    job.cuts > 0 ? "cut" : "not cut");
        std::fflush(stdout);
    }

    QTcpServer m_server;
    QString m_outDir;
    Options m_options;
    int m_jobs = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Virtual ESC/POS network printer"));
    parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"),
                                     QStringLiteral("TCP port (0: any free)"),
                                     QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Folder for job files"),
                                    QStringLiteral("dir"));
    const QCommandLineOption widthOpt(QStringLiteral("width"),
                                      QStringLiteral("Dot width: 576 (80 mm) or 384 (58 mm)"),
                                      QStringLiteral("dots"), QStringLiteral("576"));
    const QCommandLineOption refuseOpt(QStringLiteral("refuse"),
                                       QStringLiteral("Refuse every connection"));
    const QCommandLineOption closeOpt(QStringLiteral("close-after"),
                                      QStringLiteral("Close after N bytes"),
                                      QStringLiteral("bytes"));
    const QCommandLineOption stallOpt(QStringLiteral("stall"),
                                      QStringLiteral("Accept, then never read"));
    const QCommandLineOption slowOpt(QStringLiteral("slow"),
                                     QStringLiteral("Read 256 bytes every MS milliseconds"),
                                     QStringLiteral("ms"));
    parser.addOptions({portOpt, outOpt, widthOpt, refuseOpt, closeOpt, stallOpt, slowOpt});
    parser.process(app);

    if (!parser.isSet(outOpt)) {
        std::fprintf(stderr, "escpos-sim: --out DIR is required\n");
        return 2;
    }
    Options options;
    options.dotWidth = parser.value(widthOpt).toInt();
    if (parser.isSet(closeOpt))
        options.closeAfter = parser.value(closeOpt).toLongLong();
    options.stall = parser.isSet(stallOpt);
    if (parser.isSet(slowOpt))
        options.slowMs = parser.value(slowOpt).toInt();
    if (options.dotWidth <= 0 || options.dotWidth > 4096) {
        std::fprintf(stderr, "escpos-sim: bad --width\n");
        return 2;
    }

    auto printer = std::make_unique<VirtualPrinter>(parser.value(outOpt), options);
    if (!printer->listen(quint16(parser.value(portOpt).toUInt()))) {
        std::fprintf(stderr, "escpos-sim: cannot listen on port %s\n",
                     qPrintable(parser.value(portOpt)));
        return 1;
    }
    const quint16 port = printer->port();
    if (parser.isSet(refuseOpt)) {
        // Give the port back, so a connect to it is refused like a printer that is off.
        printer.reset();
    }
    std::printf("escpos-sim listening on 127.0.0.1:%u\n", port);
    std::fflush(stdout);
    return app.exec();
}
