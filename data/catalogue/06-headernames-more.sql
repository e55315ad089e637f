-- Column labels of the pipe, bar and rebar tables, beyond the shared ones.
-- Each identifier differs from every other one in more than letter case.
INSERT INTO HEADERNAMES ("INDEX", HEADERNAME) VALUES
    ('DOUT', '外径D(mm)'),
    ('WALL', '壁厚S(mm)'),
    ('TWALL', '壁厚t(mm)'),
    ('DN', '公称口径'),
    ('DIA', '直径d(mm)'),
    ('ASIDE', '边长a(mm)'),
    ('DNOM', '公称直径d(mm)'),
    ('ANOM', '公称截面面积(mm²)');
