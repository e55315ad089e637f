#pragma once

#include <QString>

// The base address of the maker's community site (scheme and host, no
// trailing slash): the build's TESSALY_COMMUNITY_URL, overridden at run time by
// the environment variable of the same name (tests point it at loopback).
namespace CommunitySite {

QString baseUrl();

} // namespace CommunitySite
