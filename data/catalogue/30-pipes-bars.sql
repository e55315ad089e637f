-- Steel pipes, hot-rolled bars and reinforcing bars (TYPE 1), their sub-types
-- and the welded items suggested for sizes the tables do not list.
INSERT INTO SECTIONTABLE (ID, TYPE, NAME, "ORDER", ICON, ICONCOUNT, IMAGE, NORMTABLE) VALUES
    (121, 1, '无缝钢管', 30, '/images/icons/pipe_seamless.png', 4, '/images/sections/pipe_seamless.png', 'GB17395_PIPE'),
    (122, 1, '焊接钢管', 31, '/images/icons/pipe_welded.png', 4, '/images/sections/pipe_welded.png', 'GB3091_PIPE'),
    (124, 1, '圆钢方钢', 32, '/images/icons/bar_round_square.png', 4, '/images/sections/bar_round_square.png', 'GB702_BAR'),
    (125, 1, '钢筋', 33, '/images/icons/rebar.png', 4, '/images/sections/rebar.png', 'GB1499_REBAR');

INSERT INTO SUBTYPES (ID, SECTIONID, NAME, "ORDER", SHOWCOLS, REMARK) VALUES
    (12101, 121, '无缝钢管', 1, 'DESIG,DOUT,WALL,A,G,SURF,SURFT,Ix,gx,Wx',
        '按GB/T 17395-2008尺寸计算(现行2024版)，结构常用规格，密度7.85 g/cm³'),
    (12201, 122, '普通焊接钢管', 1, 'DESIG,DN,DOUT,TWALL,A,G,SURF,SURFT,Ix,gx,Wx',
        '按GB/T 3091-2008普通钢管尺寸计算；密度7.85 g/cm³'),
    (12202, 122, '加厚焊接钢管', 2, 'DESIG,DN,DOUT,TWALL,A,G,SURF,SURFT,Ix,gx,Wx',
        '按GB/T 3091-2008加厚钢管尺寸计算；密度7.85 g/cm³'),
    (12401, 124, '热轧圆钢', 1, 'DESIG,DIA,A,G',
        '按GB/T 702-2017尺寸计算；密度7.85 g/cm³'),
    (12402, 124, '热轧方钢', 2, 'DESIG,ASIDE,A,G',
        '按GB/T 702-2017尺寸计算；密度7.85 g/cm³'),
    (12403, 124, '热轧扁钢', 3, 'DESIG,b,t,A,G',
        '按GB/T 702-2017宽厚系列组合计算，非每种均轧制；密度7.85 g/cm³'),
    (12501, 125, '光圆钢筋', 1, 'DESIG,DNOM,ANOM,G',
        '摘自GB/T 1499.1-2017；密度7.85 g/cm³'),
    (12502, 125, '带肋钢筋', 2, 'DESIG,DNOM,ANOM,G',
        '摘自GB/T 1499.2-2018(现行GB 1499.2-2024)，密度7.85 g/cm³');

INSERT INTO BARTOWELD (BARID, WELDID) VALUES
    (121, 6),
    (122, 6),
    (124, 9);
