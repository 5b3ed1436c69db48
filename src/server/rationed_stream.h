#pragma once

#include <chrono>

#include <httplib.h>

namespace wl::server {

/// A connection from which only so many bytes are read, for only so long. The HTTP library would keep a
/// request line and headers of any size, and wait on them for as long as they trickle in.
class RationedStream : public httplib::Stream {
public:
    RationedStream(httplib::Stream& connection, ssize_t bytes, std::chrono::seconds time)
        : m_connection(connection), m_bytesLeft(bytes), m_deadline(std::chrono::steady_clock::now() + time) {}

    ssize_t read(char* bytes, size_t size) override {
        if (m_bytesLeft <= 0 || std::chrono::steady_clock::now() > m_deadline) return -1;
        const ssize_t count = m_connection.read(bytes, size);
        if (count > 0) m_bytesLeft -= count;
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override { return m_connection.write(bytes, size); }
    bool is_readable() const override { return m_connection.is_readable(); }
    bool is_writable() const override { return m_connection.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        m_connection.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        m_connection.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return m_connection.socket(); }

private:
    httplib::Stream& m_connection;
    ssize_t m_bytesLeft;
    std::chrono::steady_clock::time_point m_deadline;
};

}  // namespace wl::server
