/*
 * Names a local socket after the user id and a hash of the program folder, and uses it from both
 * sides. A later start probes it or writes its command line to it. The running instance listens
 * and emits commandReceived once per connection. A message is everything one connection sends
 * before it closes; there is no framing, so the sender's disconnect marks the end of the text.
 */
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QVariant>

#include <memory>

#include <unistd.h>

namespace {

constexpr int kConnectMs = 500;
constexpr int kTransferMs = 2000;
// A command line longer than this is not a path; the receiver drops the rest.
constexpr qint64 kMaxCommandBytes = 64 * 1024;

} // namespace

SingleInstance::SingleInstance(const QString& programFolder, QObject* parent)
    : QObject(parent)
{
    // The first 12 hex digits of the SHA-1 of the folder path keep the name short, and they are
    // the same for the same folder.
    const QByteArray folderHash =
        QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    // The topic "Quillcraft|FrmMain" with its "|" made file-name safe.
    m_name = QStringLiteral("Quillcraft-FrmMain-%1-%2")
                 .arg(::getuid())
                 .arg(QString::fromLatin1(folderHash));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::otherInstanceRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    const bool up = socket.waitForConnected(kConnectMs);
    // Only the connection matters here, so the socket is dropped without sending anything.
    socket.abort();
    return up;
}

bool SingleInstance::handOff(const QString& commandLine) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(commandLine.toUtf8());
    // Sending counts as done when the write finished within the timeout or nothing is left
    // unwritten.
    const bool sent = socket.waitForBytesWritten(kTransferMs) || socket.bytesToWrite() == 0;
    // Disconnecting is what tells the receiver the text is complete.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kTransferMs);
    return sent;
}

bool SingleInstance::listen()
{
    // A second call reports the existing server's state instead of making another server.
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a killed process would make listen() fail.
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The buffer is shared, so the readyRead handler and finish collect into the same bytes,
        // and it lives as long as either handler does.
        auto buffer = std::make_shared<QByteArray>();
        auto finish = [this, socket, buffer] {
            if (socket->property("qcDone").toBool())
                return;
            socket->setProperty("qcDone", true);
            buffer->append(socket->readAll());
            socket->deleteLater();
            if (!buffer->isEmpty() && buffer->size() <= kMaxCommandBytes)
                emit commandReceived(QString::fromUtf8(*buffer));
        };
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            // Once the text passes the limit, the connection is cut, and finish then drops the
            // text because it is too long.
            if (buffer->size() > kMaxCommandBytes)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, finish);
        // The sender may have written and gone before we got here.
        if (socket->state() == QLocalSocket::UnconnectedState)
            finish();
    }
}

QString SingleInstance::quotedCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return QString();
    // For example, {"a.qcd", "b"} becomes "a.qcd b" wrapped in one pair of double quotes;
    // arguments are not quoted one by one.
    return QLatin1Char('"') + arguments.join(QLatin1Char(' ')) + QLatin1Char('"');
}
