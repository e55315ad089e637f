-- Meanings of the column symbols, in the terms of GB/T 706 and GB/T 11263. Only
-- symbols that mean the same in every table that shows them: b, d, r, r1 and B
-- name different parts of a beam, a channel and an angle, and labels made of
-- words (截面面积, 外径D, ...) explain themselves.
INSERT INTO HEADERMEANINGS ("INDEX", MEANING) VALUES
    ('h', '高度'),
    ('HH', '高度'),
    ('t', '平均腿厚度'),
    ('t1', '腹板厚度'),
    ('t2', '翼缘厚度'),
    ('Ix', '惯性矩'),
    ('Iy', '惯性矩'),
    ('Ix1', '惯性矩'),
    ('Iy1', '惯性矩'),
    ('Ix0', '惯性矩'),
    ('Iy0', '惯性矩'),
    ('Iu', '惯性矩'),
    ('gx', '惯性半径'),
    ('gy', '惯性半径'),
    ('gx0', '惯性半径'),
    ('gy0', '惯性半径'),
    ('gu', '惯性半径'),
    ('Wx', '截面模数'),
    ('Wy', '截面模数'),
    ('Wx0', '截面模数'),
    ('Wy0', '截面模数'),
    ('Wu', '截面模数'),
    ('Wpx', '塑性截面模数'),
    ('Wpy', '塑性截面模数'),
    ('Z0', '重心距离'),
    ('X0', '重心距离'),
    ('Y0', '重心距离'),
    ('Cx', '重心距离'),
    ('TANA', '主轴倾角的正切');
