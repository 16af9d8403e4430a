# Addresses and identifiers that belong to the build, not to the code.
set(MARROWVALE_ISSUE_URL "https://marrowvale.org/issues" CACHE STRING "Issue-tracker page")
set(MARROWVALE_HELP_URL "https://marrowvale.org/help" CACHE STRING "Help pages")
set(MARROWVALE_SOCKS_HELP_URL "https://marrowvale.org/help/socks-to-http-proxy"
    CACHE STRING "Help page about turning a SOCKS proxy into an HTTP proxy")
set(MARROWVALE_UPDATE_ENDPOINT "https://marrowvale.org/version" CACHE STRING "Update-check endpoint")
set(MARROWVALE_RELEASE_PAGE "https://marrowvale.org/releases" CACHE STRING "Release page")
set(MARROWVALE_HOME_PAGE "https://marrowvale.org" CACHE STRING "Project's web page (about window)")
set(MARROWVALE_CHAT_URL "https://marrowvale.org/chat" CACHE STRING "Project's messaging channel (about window)")
set(MARROWVALE_SOCIAL_URL "https://marrowvale.org/social" CACHE STRING "Project's social-media account (about window)")
set(MARROWVALE_CONTRIBUTORS_URL "https://marrowvale.org/contributors"
    CACHE STRING "Contributors page of the project's code hosting (about window)")
set(MARROWVALE_EXTENSION_ID "mkcjhdfbgapnolieakbnhmpeofdgclbj"
    CACHE STRING "Identifier of the Chromium-family browser extension (32 letters a to p)")
set(MARROWVALE_WEBSITE_DOMAIN "marrowvale.org" CACHE STRING "Domain of the project's web site")

# The desktop entry, icon metadata and package take their names from here.
string(REPLACE "." ";" _marrowvale_domain_parts "${MARROWVALE_WEBSITE_DOMAIN}")
list(REVERSE _marrowvale_domain_parts)
list(JOIN _marrowvale_domain_parts "." _marrowvale_reverse_domain)
set(MARROWVALE_APP_ID "${_marrowvale_reverse_domain}.Marrowvale"
    CACHE STRING "Reverse-domain id of the desktop entry and the AppStream metadata")
set(MARROWVALE_RELEASE_DATE "2026-12-15" CACHE STRING "Date of this release (YYYY-MM-DD)")
set(MARROWVALE_SCREENSHOT_URL "https://${MARROWVALE_WEBSITE_DOMAIN}/screenshots/main-window.png"
    CACHE STRING "Where software centres fetch the main window's screenshot")
set(MARROWVALE_MAINTAINER "Marrowvale developers <developers@${MARROWVALE_WEBSITE_DOMAIN}>"
    CACHE STRING "Maintainer named in the Debian package")

if(NOT MARROWVALE_EXTENSION_ID MATCHES "^[a-p]+$")
    message(FATAL_ERROR "MARROWVALE_EXTENSION_ID must be 32 letters from a to p")
endif()
string(LENGTH "${MARROWVALE_EXTENSION_ID}" _marrowvale_extension_id_length)
if(NOT _marrowvale_extension_id_length EQUAL 32)
    message(FATAL_ERROR "MARROWVALE_EXTENSION_ID must be 32 letters from a to p")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/buildconfig.h.in
               ${CMAKE_BINARY_DIR}/generated/buildconfig.h @ONLY)
