"""Rounding of computed table values as the standards print them (GB/T 8170: half-even unless a table
says otherwise). Every generator under data/generators rounds through these functions, so one rule gives
one figure in every table. Values come in as floats (rounded from their shortest decimal form, the
figure a reader of the unrounded value sees), Decimals or decimal strings; results are text.
"""
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_EVEN

__all__ = ['fixed', 'sig', 'radius', 'ROUND_DOWN', 'ROUND_HALF_EVEN']


def _decimal(value):
    if isinstance(value, Decimal):
        return value
    if isinstance(value, str):
        return Decimal(value)
    return Decimal(repr(float(value)))


def fixed(value, decimals, mode=ROUND_HALF_EVEN):
    """value to a fixed number of decimals, as text."""
    return format(_decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=mode), 'f')


def sig(value, figures, mode=ROUND_HALF_EVEN, max_decimals=None, whole=True):
    """value to figures significant figures, as text without exponent.

    Digits before the point are kept (123456 to 4 figures stays 123456) unless whole is False, as the
    rolled-section tables print their large moments (123456 to 3 figures: 123000). max_decimals caps the
    decimals (masses print at most two). A rounding that carries into a new digit keeps the number of
    figures: 9.996 to 3 figures is 10.0, not 10.00.
    """
    number = _decimal(value)
    if number == 0:
        return '0'
    exponent = number.adjusted()
    for _ in range(2):
        decimals = figures - 1 - exponent
        if max_decimals is not None:
            decimals = min(decimals, max_decimals)
        if whole:
            decimals = max(decimals, 0)
        rounded = number.quantize(Decimal(1).scaleb(-decimals), rounding=mode)
        if rounded == 0 or rounded.adjusted() == exponent:
            break
        exponent = rounded.adjusted()
    if decimals < 0:
        return str(int(rounded))
    return format(rounded, 'f')


def radius(value):
    """A radius of gyration (cm) as GB/T 11263 prints it: below 10 cm truncated to two decimals,
    10 cm and above rounded to three significant figures (HW100x100 iy 2.4877 prints 2.48)."""
    if abs(_decimal(value)) < 10:
        return fixed(value, 2, ROUND_DOWN)
    return sig(value, 3, whole=False)
