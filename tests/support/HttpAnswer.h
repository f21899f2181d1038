/// Answers for test servers that are bare sockets.
#pragma once

#include <QByteArray>

namespace kormela {

/// It has the header "X-Mark: yes", and announces `missingBytes` more than it holds.
inline QByteArray httpAnswer(const QByteArray& status, const QByteArray& body, qsizetype missingBytes = 0)
{
    return "HTTP/1.1 " + status +
           "\r\nConnection: close\r\nX-Mark: yes\r\nContent-Length: " + QByteArray::number(body.size() + missingBytes) +
           "\r\n\r\n" + body;
}

} // namespace kormela
