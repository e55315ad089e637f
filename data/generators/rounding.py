"""Rounding shared by the generators, as the standards round (GB/T 8170, half-even),
giving text without an exponent.

  fixed(x, decimals)  x to a fixed number of decimals
  sig(x, figures)     x to significant figures; integer digits are never rounded away
"""
import math
from decimal import Decimal, ROUND_HALF_EVEN


def fixed(x, decimals):
    q = Decimal(1).scaleb(-decimals)
    return str(Decimal(x).quantize(q, rounding=ROUND_HALF_EVEN))


def sig(x, figures):
    if x == 0:
        return '0'
    exponent = math.floor(math.log10(abs(x)))
    decimals = figures - 1 - exponent
    if decimals >= 0:
        text = fixed(x, decimals)
        # rounding may carry into a new digit (9.996 -> 10.00): keep the figures
        if len(text.replace('.', '').lstrip('0')) > figures and decimals > 0:
            text = fixed(x, decimals - 1)
        return text
    # never round away integer digits: large values keep them all
    return fixed(x, 0)
