/*
 * Collects each connection's bytes until the request head is complete, records the request, then
 * answers it or parks it if its path is held. The state of a connection, its buffer and whether it
 * was taken up, lives in dynamic properties of the socket. Everything runs from signals, so the
 * thread's event loop must turn for requests to be served.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

bool LoopbackHttpServer::listen()
{
    // No port is given, so the system picks a free one; url() is right only after this succeeded.
    return m_server.listen(QHostAddress::LocalHost);
}

QString LoopbackHttpServer::url(const QString& strPath) const
{
    // The path goes in last, so that a sequence such as %20 in it is not taken for a place marker.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(strPath);
}

void LoopbackHttpServer::setPage(const QByteArray& path, int nStatus, const QByteArray& body)
{
    m_pages.insert(path, Page { nStatus, body });
}

void LoopbackHttpServer::hold(const QByteArray& path)
{
    // One path is held at a time, and a later call replaces it. Requests already parked stay so
    // until release().
    m_heldPath = path;
}

void LoopbackHttpServer::release()
{
    m_heldPath.clear();
    const auto held = m_held;
    m_held.clear();
    for (const auto& entry : held) {
        // The QPointer is null when the client hung up and its socket was deleted while the
        // request waited.
        if (entry.first)
            answer(entry.first, entry.second);
    }
}

int LoopbackHttpServer::requestCount(const QByteArray& path) const
{
    int nCount = 0;
    for (const Request& request : m_requests)
        nCount += request.path == path ? 1 : 0;
    return nCount;
}

void LoopbackHttpServer::onNewConnection()
{
    while (QTcpSocket* pSocket = m_server.nextPendingConnection()) {
        connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket]() { readRequest(pSocket); });
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket* pSocket)
{
    if (pSocket->property("answered").toBool())
        return;
    QByteArray buffer = pSocket->property("buffer").toByteArray() + pSocket->readAll();
    pSocket->setProperty("buffer", buffer);
    // The head may arrive in pieces, and readyRead fires for each; nothing is parsed before the
    // blank line that ends it. A request body is not evaluated.
    const int nEnd = buffer.indexOf("\r\n\r\n");
    if (nEnd < 0)
        return;
    pSocket->setProperty("answered", true);
    const QList<QByteArray> lines = buffer.left(nEnd).split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int nColon = lines.at(i).indexOf(':');
        if (nColon > 0)
            request.headers.insert(lines.at(i).left(nColon).trimmed().toLower(), lines.at(i).mid(nColon + 1).trimmed());
    }
    m_requests.append(request);
    if (!m_heldPath.isEmpty() && request.path == m_heldPath)
        m_held.append({ pSocket, request.path });
    else
        answer(pSocket, request.path);
}

void LoopbackHttpServer::answer(QTcpSocket* pSocket, const QByteArray& path)
{
    const Page page = m_pages.value(path, Page { 404, QByteArrayLiteral("<html><body>missing</body></html>") });
    QByteArray response = "HTTP/1.0 " + QByteArray::number(page.nStatus) + " Status\r\n"
        + "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(page.body.size())
        + "\r\nConnection: close\r\n\r\n" + page.body;
    pSocket->write(response);
    // Closes only after the pending bytes are written.
    pSocket->disconnectFromHost();
}
