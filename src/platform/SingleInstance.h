#pragma once
// The single-instance rule: the first start of the program listens on a local
// socket; a later start hands its command line to it and ends.
//
// The channel's name comes from "Quillcraft|FrmMain", the user id and the
// program folder, so two users, or a test with its own program folder, never
// reach each other's instance.

#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& programFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    QString serverName() const { return m_name; }

    // True when another instance answers on the channel.
    bool otherInstanceRunning() const;

    // Sends the command line to the running instance; false when none answered
    // or the text could not be delivered.
    bool handOff(const QString& commandLine) const;

    // Becomes the running instance: clears a socket left by a killed process,
    // then listens with owner-only access. False when listening failed (the
    // program still runs, it just cannot receive hand-offs).
    bool listen();

    // The command line as the sender wraps it: the arguments joined by spaces,
    // inside double quotes (empty when there are no arguments). The receiver
    // strips the first and last character.
    static QString quotedCommandLine(const QStringList& arguments);

signals:
    // A command line received from a later start.
    void commandReceived(const QString& commandLine);

private:
    void acceptConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};
