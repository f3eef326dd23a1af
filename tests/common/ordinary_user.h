// Lets a test of permissions run also as root: for as long as it lives, the process acts as an
// ordinary user, for whom permissions hold.
#pragma once

#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace zarkelon::testing {

// As root, hands `folder` and what it holds to the unprivileged user "nobody" (65534) and makes
// that user the effective one until destruction; as anyone else it does nothing. Files the
// test makes meanwhile belong to that user. Tests that use it run no threads of their own.
class AsOrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    explicit AsOrdinaryUser(const std::filesystem::path& folder) {
        if (geteuid() != 0) return;
        std::error_code ignored;
        ::chown(folder.c_str(), kNobody, kNobody);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            ::lchown(entry.path().c_str(), kNobody, kNobody);
        }
        switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~AsOrdinaryUser() {
        if (!switched_) return;
        [[maybe_unused]] const int user = ::seteuid(0);
        [[maybe_unused]] const int group = ::setegid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // False only when root could not become the ordinary user: the test must then skip.
    bool Holds() const { return switched_ || geteuid() != 0; }

private:
    bool switched_ = false;
};

}  // namespace zarkelon::testing
