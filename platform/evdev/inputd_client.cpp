#include "inputd_client.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrik::platform::evdev {

std::string HelperMissingText(const std::string &reason)
{
    return "Tavrik cannot see or send keyboard and mouse input on this desktop without its input helper, "
           "tavrik-inputd (" +
        reason +
        "). To enable it, an administrator runs:\n\n    sudo systemctl enable --now tavrik-inputd.socket\n\n"
        "Recording, hot keys, the stop key, typed triggers and playback then work; Tavrik itself never needs "
        "to run as root.";
}

std::variant<std::unique_ptr<InputdClient>, std::string> InputdClient::connect(const std::string &path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return HelperMissingText(std::strerror(errno));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const std::string reason = path + ": " + std::strerror(errno);
        ::close(socket);
        return HelperMissingText(reason);
    }
    auto client = std::make_unique<InputdClient>(socket);
    if (const std::optional<std::string> error = client->request(HelloRequest{kProtocolVersion}))
        return HelperMissingText("it answered: " + *error);
    return client;
}

InputdClient::InputdClient(int socket) : m_socket(socket)
{ }

InputdClient::~InputdClient()
{
    for (const int fd : m_fds)
        ::close(fd);
    for (const AnnouncedDevice &device : m_devices)
        ::close(device.fd);
    ::close(m_socket);
}

bool InputdClient::receive(bool block)
{
    const std::optional<Received> received = ReceiveSome(m_socket, block);
    if (!received)
        return false;
    m_fds.insert(m_fds.end(), received->fds.begin(), received->fds.end());
    m_reader.add(received->bytes);
    return true;
}

std::optional<std::string> InputdClient::request(const Request &request, std::vector<int> *fds)
{
    if (!SendLine(m_socket, FormatRequest(request)))
        return std::string("the input helper has gone");
    for (;;) {
        while (const std::optional<std::string> line = m_reader.next()) {
            std::string reply;
            if (!handleLine(*line, &reply))
                continue;
            // What came behind the reply in the same read (the devices of a watch).
            while (const std::optional<std::string> after = m_reader.next())
                handleLine(*after, nullptr);
            if (reply.rfind("OK", 0) != 0)
                return reply.rfind("ERR ", 0) == 0 ? reply.substr(4) : reply;
            // Only UINPUT's OK carries descriptors: the two pipes.
            const bool carries = std::holds_alternative<UinputRequest>(request);
            for (int i = 0; carries && i < 2 && !m_fds.empty(); ++i) {
                if (fds != nullptr)
                    fds->push_back(m_fds.front());
                else
                    ::close(m_fds.front());
                m_fds.pop_front();
            }
            return std::nullopt;
        }
        if (!receive(true))
            return std::string("the input helper has gone");
    }
}

bool InputdClient::pump()
{
    bool alive = true;
    for (;;) {
        const std::optional<Received> received = ReceiveSome(m_socket, false);
        if (!received) {
            alive = false;
            break;
        }
        if (received->bytes.empty())
            break;
        m_fds.insert(m_fds.end(), received->fds.begin(), received->fds.end());
        m_reader.add(received->bytes);
    }
    while (const std::optional<std::string> line = m_reader.next())
        handleLine(*line, nullptr);
    return alive;
}

bool InputdClient::handleLine(const std::string &line, std::string *reply)
{
    if (std::optional<DeviceInfo> info = ParseDeviceLine(line)) {
        if (!m_fds.empty()) {
            m_devices.push_back({std::move(*info), m_fds.front()});
            m_fds.pop_front();
        }
        return false;
    }
    // A refusal that answers no request: access ended while events were watched.
    if (reply == nullptr) {
        if (line.rfind("ERR ", 0) == 0)
            m_denial = line.substr(4);
        return false;
    }
    *reply = line;
    return true;
}

std::vector<InputdClient::AnnouncedDevice> InputdClient::takeDevices()
{
    std::vector<AnnouncedDevice> devices;
    devices.swap(m_devices);
    return devices;
}

std::optional<std::string> InputdClient::takeDenial()
{
    std::optional<std::string> denial;
    denial.swap(m_denial);
    return denial;
}

} // namespace tavrik::platform::evdev
