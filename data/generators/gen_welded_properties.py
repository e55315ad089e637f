#!/usr/bin/env python3
"""Writes the section-property formulas of the welded items into
data/catalogue/11-welded-properties.sql:  python3 gen_welded_properties.py [FOLDER]
(FOLDER instead of data/catalogue, for the check of the generated files).

The calculator evaluates each formula on its own, as one script expression
over the item's box names (mm), so a formula cannot name a part of another
one. Here every item's formulas are written with named parts (A, Ix, ...);
the generator replaces each name by its parenthesised expression, so the
catalogue holds plain expressions without assignment. Needs only the Python 3
standard library.

Axes: x horizontal in the item's picture, y vertical. Units: Ix, Iy, It in
cm⁴, W in cm³, i and y0 in cm, Iw in cm⁶, αb without unit.
  H, unequal H, T, cross   It = Σ b t³ / 3 over the plates (open thin-walled
                           sum: flanges over their full width, webs over their
                           clear height, the cross's webs without their
                           common square)
  box                      It = 4 A0² / ∮ ds/t (Bredt, on the centre line)
  pipe                     It = π (D⁴ − d⁴) / 32, the polar moment, which St
                           Venant's theory gives exactly for a circular tube
                           (Bredt's π dm³ t / 4 is its thin-wall limit)
  plate                    It of the rectangle from its series, exact to 1e-6
  H, unequal H             Iw = h0² I1 I2 / (I1 + I2) with the flanges' own
                           moments about the web axis and h0 the distance of
                           the flanges' middle planes (thin-walled theory; for
                           equal flanges t B³ h0² / 24)
  unequal H                αb = I1 / (I1 + I2), I1 the top flange (B1, t1)
The plastic moduli are taken about the equal-area axes; where that axis may
lie in a flange or in the web, the formula chooses the case by the areas.
The figures of an item come in pairs (Ix, Iy; Wx1, Wx2; ...), the order the
calculator's panel shows them in, two to a line.
"""
import os
import re
import sys

NAME = '11-welded-properties.sql'
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'catalogue')

# Units as the other result rows write them.
CM4, CM3, CM, CM6, NONE = 'cm\u2074', 'cm\u00b3', 'cm', 'cm\u2076', ''

# The three figures WELDCALCINFO holds come first in each item's ORDER.
FIRST_ORDER = 4

ITEMS = [
    (1, 'H型钢', [
        ('hw', 'H-2*tf'),
        ('A', '2*B*tf+hw*tw'),
        ('Ix', '(B*H*H*H-(B-tw)*hw*hw*hw)/12'),
        ('Iy', '(2*tf*B*B*B+hw*tw*tw*tw)/12'),
    ], [
        ('Ix', 'Ix', CM4, 'Ix/1e4'),
        ('Iy', 'Iy', CM4, 'Iy/1e4'),
        ('Wx', 'Wx', CM3, 'Ix/(H/2)/1e3'),
        ('Wy', 'Wy', CM3, 'Iy/(B/2)/1e3'),
        ('ix', 'ix', CM, 'Math.sqrt(Ix/A)/10'),
        ('iy', 'iy', CM, 'Math.sqrt(Iy/A)/10'),
        ('Wpx', 'Wpx', CM3, '(B*tf*(H-tf)+tw*hw*hw/4)/1e3'),
        ('Wpy', 'Wpy', CM3, '(tf*B*B/2+hw*tw*tw/4)/1e3'),
        ('It', 'It', CM4, '(2*B*tf*tf*tf+hw*tw*tw*tw)/3/1e4'),
        ('Iw', 'Iw', CM6, 'tf*B*B*B*(H-tf)*(H-tf)/24/1e6'),
    ]),
    # Top flange B1 × t1, bottom flange B2 × t2; y measured up from the bottom
    # flange's outer face. The equal-area axis lies in the bottom flange when
    # that flange holds half the area, in the top flange likewise, otherwise
    # in the web, u above the bottom flange and v below the top one.
    (2, '不对称H', [
        ('hw', 'H-t1-t2'),
        ('A1', 'B1*t1'),
        ('A2', 'B2*t2'),
        ('Aw', 'hw*tw'),
        ('A', 'A1+A2+Aw'),
        ('S', '(B2*t2*t2+tw*((H-t1)*(H-t1)-t2*t2)+B1*t1*(2*H-t1))/2'),
        ('I0', '(B2*t2*t2*t2+tw*((H-t1)*(H-t1)*(H-t1)-t2*t2*t2)+B1*(H*H*H-(H-t1)*(H-t1)*(H-t1)))/3'),
        ('Ix', 'I0-S*S/A'),
        ('I1', 't1*B1*B1*B1/12'),
        ('I2', 't2*B2*B2*B2/12'),
        ('Iy', 'I1+I2+hw*tw*tw*tw/12'),
        ('yb', 'A/(2*B2)'),
        ('yt', 'A/(2*B1)'),
        ('u', '(A1+Aw-A2)/(2*tw)'),
        ('v', '(A2+Aw-A1)/(2*tw)'),
        ('Wpb', 'B2*(yb*yb+(t2-yb)*(t2-yb))/2+Aw*(t2+hw/2-yb)+A1*(H-t1/2-yb)'),
        ('Wpt', 'B1*(yt*yt+(t1-yt)*(t1-yt))/2+Aw*(t1+hw/2-yt)+A2*(H-t2/2-yt)'),
        ('Wpw', 'A2*(t2/2+u)+tw*(u*u+v*v)/2+A1*(t1/2+v)'),
        ('h0', 'H-t1/2-t2/2'),
    ], [
        ('Ix', 'Ix', CM4, 'Ix/1e4'),
        ('Iy', 'Iy', CM4, 'Iy/1e4'),
        ('Wx1', 'Wx1', CM3, 'Ix/(H-S/A)/1e3'),
        ('Wx2', 'Wx2', CM3, 'Ix/(S/A)/1e3'),
        ('Wy', 'Wy', CM3, 'Iy/(Math.max(B1,B2)/2)/1e3'),
        ('y0', 'y0', CM, 'S/A/10'),
        ('ix', 'ix', CM, 'Math.sqrt(Ix/A)/10'),
        ('iy', 'iy', CM, 'Math.sqrt(Iy/A)/10'),
        ('Wpx', 'Wpx', CM3, '(2*A2>=A?Wpb:2*A1>=A?Wpt:Wpw)/1e3'),
        ('Wpy', 'Wpy', CM3, '(t1*B1*B1+t2*B2*B2+hw*tw*tw)/4/1e3'),
        ('It', 'It', CM4, '(B1*t1*t1*t1+B2*t2*t2*t2+hw*tw*tw*tw)/3/1e4'),
        ('Iw', 'Iw', CM6, 'h0*h0*I1*I2/(I1+I2)/1e6'),
        ('alphaB', '\u03b1b', NONE, 'I1/(I1+I2)'),
    ]),
    # Flange B × tf at the top; y0 measured down from the flange's outer face.
    # The equal-area axis lies in the flange when the flange holds at least
    # half the area (at zp below its face), otherwise in the web.
    (3, 'T型钢', [
        ('Af', 'B*tf'),
        ('Aw', '(H-tf)*tw'),
        ('A', 'Af+Aw'),
        ('S', '(B*tf*tf+tw*(H*H-tf*tf))/2'),
        ('I0', '(B*tf*tf*tf+tw*(H*H*H-tf*tf*tf))/3'),
        ('Ix', 'I0-S*S/A'),
        ('Iy', '(tf*B*B*B+(H-tf)*tw*tw*tw)/12'),
        ('zp', 'A/(2*B)'),
        ('Wpf', 'B*(zp*zp+(tf-zp)*(tf-zp))/2+Aw*((H+tf)/2-zp)'),
        ('Wpw', 'Af*tf/2+(Aw*Aw+2*Af*Aw-Af*Af)/(4*tw)'),
    ], [
        ('Ix', 'Ix', CM4, 'Ix/1e4'),
        ('Iy', 'Iy', CM4, 'Iy/1e4'),
        ('Wx1', 'Wx1', CM3, 'Ix/(S/A)/1e3'),
        ('Wx2', 'Wx2', CM3, 'Ix/(H-S/A)/1e3'),
        ('Wy', 'Wy', CM3, 'Iy/(B/2)/1e3'),
        ('y0', 'y0', CM, 'S/A/10'),
        ('ix', 'ix', CM, 'Math.sqrt(Ix/A)/10'),
        ('iy', 'iy', CM, 'Math.sqrt(Iy/A)/10'),
        ('Wpx', 'Wpx', CM3, '(Af>=Aw?Wpf:Wpw)/1e3'),
        ('Wpy', 'Wpy', CM3, '(tf*B*B+(H-tf)*tw*tw)/4/1e3'),
        ('It', 'It', CM4, '(B*tf*tf*tf+(H-tf)*tw*tw*tw)/3/1e4'),
    ]),
    # Flanges B × tf over the full width, webs tw between them at the edges.
    (4, '箱形', [
        ('hi', 'H-2*tf'),
        ('bi', 'B-2*tw'),
        ('A', 'B*H-bi*hi'),
        ('Ix', '(B*H*H*H-bi*hi*hi*hi)/12'),
        ('Iy', '(H*B*B*B-hi*bi*bi*bi)/12'),
        ('b0', 'B-tw'),
        ('h0', 'H-tf'),
    ], [
        ('Ix', 'Ix', CM4, 'Ix/1e4'),
        ('Iy', 'Iy', CM4, 'Iy/1e4'),
        ('Wx', 'Wx', CM3, 'Ix/(H/2)/1e3'),
        ('Wy', 'Wy', CM3, 'Iy/(B/2)/1e3'),
        ('ix', 'ix', CM, 'Math.sqrt(Ix/A)/10'),
        ('iy', 'iy', CM, 'Math.sqrt(Iy/A)/10'),
        ('Wpx', 'Wpx', CM3, '(B*H*H-bi*hi*hi)/4/1e3'),
        ('Wpy', 'Wpy', CM3, '(H*B*B-hi*bi*bi)/4/1e3'),
        ('It', 'It', CM4, '2*tw*tf*b0*b0*h0*h0/(b0*tw+h0*tf)/1e4'),
    ]),
    # Two equal H sections H × B × tw × tf crossed at their webs: the same
    # about every axis through the centre.
    (5, '十字形', [
        ('hw', 'H-2*tf'),
        ('A', '4*B*tf+2*hw*tw-tw*tw'),
        ('I', '(B*H*H*H-(B-tw)*hw*hw*hw+2*tf*B*B*B+(hw-tw)*tw*tw*tw)/12'),
        ('Wp', 'B*tf*(H-tf)+tw*hw*hw/4+tf*B*B/2+(hw-tw)*tw*tw/4'),
    ], [
        ('Ix', 'Ix', CM4, 'I/1e4'),
        ('Iy', 'Iy', CM4, 'I/1e4'),
        ('Wx', 'Wx', CM3, 'I/(H/2)/1e3'),
        ('Wy', 'Wy', CM3, 'I/(H/2)/1e3'),
        ('ix', 'ix', CM, 'Math.sqrt(I/A)/10'),
        ('iy', 'iy', CM, 'Math.sqrt(I/A)/10'),
        ('Wpx', 'Wpx', CM3, 'Wp/1e3'),
        ('Wpy', 'Wpy', CM3, 'Wp/1e3'),
        ('It', 'It', CM4, '(4*B*tf*tf*tf+(2*hw-tw)*tw*tw*tw)/3/1e4'),
    ]),
    (6, '圆管', [
        ('d', 'D-2*t'),
        ('I', 'Math.PI*(D*D*D*D-d*d*d*d)/64'),
    ], [
        ('Ix', 'Ix', CM4, 'I/1e4'),
        ('Iy', 'Iy', CM4, 'I/1e4'),
        ('Wx', 'Wx', CM3, 'I/(D/2)/1e3'),
        ('Wy', 'Wy', CM3, 'I/(D/2)/1e3'),
        ('ix', 'ix', CM, 'Math.sqrt(D*D+d*d)/4/10'),
        ('iy', 'iy', CM, 'Math.sqrt(D*D+d*d)/4/10'),
        ('Wpx', 'Wpx', CM3, '(D*D*D-d*d*d)/6/1e3'),
        ('Wpy', 'Wpy', CM3, '(D*D*D-d*d*d)/6/1e3'),
        ('It', 'It', CM4, '2*I/1e4'),
    ]),
    # Width B along x, thickness t along y. It of the a × b rectangle (a the
    # longer side): a b³/3 (1 − 192 b/(π⁵ a) Σ tanh(nπa/2b)/n⁵, n odd), with
    # tanh = 1 from n = 3 on (Σ 1/n⁵ over n = 3, 5, … is 0.0045237628).
    (9, '钢板', [
        ('a', 'Math.max(B,t)'),
        ('b', 'Math.min(B,t)'),
    ], [
        ('Ix', 'Ix', CM4, 'B*t*t*t/12/1e4'),
        ('Iy', 'Iy', CM4, 't*B*B*B/12/1e4'),
        ('Wx', 'Wx', CM3, 'B*t*t/6/1e3'),
        ('Wy', 'Wy', CM3, 't*B*B/6/1e3'),
        ('ix', 'ix', CM, 't/Math.sqrt(12)/10'),
        ('iy', 'iy', CM, 'B/Math.sqrt(12)/10'),
        ('Wpx', 'Wpx', CM3, 'B*t*t/4/1e3'),
        ('Wpy', 'Wpy', CM3, 't*B*B/4/1e3'),
        ('It', 'It', CM4,
         'a*b*b*b/3*(1-192*b/(Math.pow(Math.PI,5)*a)*(1-2/(Math.exp(Math.PI*a/b)+1)+0.0045237628))/1e4'),
    ]),
]

IDENTIFIER = re.compile(r'(?<![\w.$])[A-Za-z_$][\w$]*')


def expand(expression, parts):
    """The expression with every part name replaced by its expansion in parentheses."""
    def replace(match):
        name = match.group(0)
        if name not in parts:
            return name
        return '(' + expand(parts[name], parts) + ')'
    return IDENTIFIER.sub(replace, expression)


def main():
    lines = [
        '-- Written by data/generators/gen_welded_properties.py (the formulas with',
        '-- their named parts, the axes and the methods are there): the section',
        '-- properties of the welded items, plain script expressions over the box',
        '-- names in mm like those of WELDCALCINFO. The balls have none.',
        'INSERT INTO WELDRESULTS (SECTIONID, RESULT, LABEL, UNIT, FORMULA, "ORDER") VALUES',
    ]
    rows = []
    for section, name, part_list, results in ITEMS:
        parts = dict(part_list)
        assert len(parts) == len(part_list), name
        for order, (key, label, unit, expression) in enumerate(results, FIRST_ORDER):
            formula = expand(expression, parts)
            assert "'" not in formula and '=' not in formula.replace('>=', ''), formula
            rows.append("    (%d, '%s', '%s', '%s', '%s', %d)" % (section, key, label, unit, formula, order))
    lines.append(',\n'.join(rows) + ';')
    with open(os.path.join(OUT, NAME), 'w', encoding='utf-8', newline='\n') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
