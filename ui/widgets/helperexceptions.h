// The exception the value types and containers throw for a request they
// cannot serve (an empty or oversized picture, an empty rectangle). The IO
// failure sits with the buffer-file batches (bufferio.h).
#ifndef TAVINOR_UI_WIDGETS_HELPEREXCEPTIONS_H
#define TAVINOR_UI_WIDGETS_HELPEREXCEPTIONS_H

#include <exception>

namespace Helper {

class CExceptionInvalidParameter : public std::exception
{
public:
    const char *what() const noexcept override { return "Invalid parameter detected"; }
};

} // namespace Helper

#endif
