# Expected values for the fixed-link model tests: an independent Python version of the path analysis,
# Deygout diffraction, diffraction loss, troposcatter and gaseous absorption as the model defines
# them, plus free space after ITU-R P.525 and gaseous absorption after ITU-R P.676 (Annex 2) as
# outside references. Run: python3 erwartung_rifu.py
import math
lg = math.log10

def gamma_o(f):  # dry air, dB/km, f in GHz
    return (7.27 / (f*f + 0.351) + 7.5 / ((f - 57)**2 + 2.44)) * f*f * 1e-3
def gamma_w(f, rho):
    return (0.0327 + 0.00167*rho + 0.00077*math.sqrt(f) + 3.79/((f - 22.235)**2 + 9.81)
            + 11.73/((f - 183.31)**2 + 11.85) + 4.01/((f - 325.153)**2 + 10.44)) * f*f * rho * 1e-4

class Path:
    def __init__(s, h, cls, step, d, fMHz, htx, hrx, lat_tx=50.0):
        s.h, s.c, s.s, s.d, s.f = h, cls, step, d, fMHz
        s.n = len(h) - 1
        s.hts, s.hrs = h[0] + htx, h[-1] + hrx
        s.lat_tx = lat_tx

def analyse(p):
    n, s, d, h, f = p.n, p.s, p.d, p.h, p.f
    tt, dlt = -999.9, 0.0
    for j in range(1, n):
        t = (h[j] - p.hts) / (j*s) - 1000*j*s / 17838.8
        if t > tt: tt, dlt = t, j*s
    ttd = (p.hrs - p.hts) / d - 1000*d / 17838.8
    tr, m = -999.9, 0.0
    for j in range(1, n):
        t = (h[j] - p.hrs) / (d - j*s) - 1000*(d - j*s) / 17838.8
        if t > tr: tr, m = t, j*s
    theta = 1000*d / 8919.4 + tt + tr
    if tt > ttd: typ = "transhorizon"
    else:
        tf = max((h[j] + 17.392*math.sqrt(j*s*(d - j*s) / (d*f/1000)) - p.hts) / (j*s) - 1000*j*s/17838.8
                 for j in range(1, n))
        typ = "sub-path diffraction" if tf > ttd else "line-of-sight"
    dlm = dtm = 0.0; w = 0
    if (typ == "transhorizon" and d <= 200) or typ == "sub-path diffraction":
        coast = lambda k: k & 4; sea = lambda k: not (k & 4) and (k & 1)
        L = N = 0.0; lr = not sea(p.c[0]); ir = lr and not coast(p.c[0])
        for j in range(1, n + 1):
            k = p.c[j]
            if sea(k): dtm, dlm = max(dtm, L), max(dlm, N); L = N = 0.0; lr = ir = False
            elif coast(k):
                dlm = max(dlm, N); N = 0.0; ir = False
                if lr: L += s
                else: lr = True
            else:
                if lr: L += s
                else: lr = True
                if ir: N += s
                else: ir = True
            if sea(k) or (k & 2): w += 1
        if lr: dtm = max(dtm, L)
        if ir: dlm = max(dlm, N)
        dtm, dlm = min(dtm, d), min(dlm, d)
    omega = min(w*s/d, 1.0)
    return dict(typ=typ, omega=omega, dlm=dlm, dtm=dtm, theta=theta, dlt=dlt, dlr=d - m, tt=tt, tr=tr)

def edge(p, a, b, ae):
    n, s, d = p.n, p.s, p.d
    lam = 299.776 / p.f
    ha = round(p.hts) if a == 0 else p.h[a]
    hb = round(p.hrs) if b == n else p.h[b]
    D = d if (a == 0 and b == n) else (b - a)*s
    nu, k = -999.9, a
    for j in range(a + 1, b):
        d1 = (j - a)*s; d2 = d - j*s if b == n else (b - j)*s
        hh = d1*d2/(2*ae)*1000 + p.h[j] - (ha*d2 + hb*d1)/D
        Q = 2*D / (lam*1000*d1*d2)
        v = math.sqrt(Q)*hh if Q > 0 else 0
        if v > nu: nu, k = v, j
    return nu, k

def J(v): return 6.9 + 20*lg(math.sqrt((v - 0.1)**2 + 1) + v - 0.1) if v > -0.78 else 0.0

def deygout(p, ae, show=False):
    n = p.n
    if n == 1: return 0.0
    vp, k = edge(p, 0, n, ae); Jp = J(vp)
    vt, kt = edge(p, 0, k, ae); Jt = 0.0 if k == 1 else J(vt)
    vr, kr = edge(p, k, n, ae); Jr = J(vr)
    C = 8 + 0.04*p.d; T = Jp/6 if Jp <= 6 else 1.0
    if show: print(f"   ae {ae}: p={k} nu={vp:.6f} Jp={Jp:.6f}  t={kt} Jt={Jt:.6f}  r={kr} Jr={Jr:.6f}")
    return Jp + T*(Jt + Jr + C)

def Inv(x):
    t = math.sqrt(-2*math.log(x))
    return t - (2.515516698 + 0.802853*t + 0.010328*t*t) / (1 + 1.432788*t + 0.189269*t*t + 0.001308*t**3)

def beugung(p, a, rxlat, Lbfsg, show=False):
    tau = 1 - math.exp(-0.000412 * a['dlm']**2.41)
    mu1 = min((10**(-a['dtm'] / (16 - 6.6*tau)) + (10**(-(0.496 + 0.354*tau)))**5)**0.2, 1.0)
    phim = (abs(p.lat_tx) + abs(rxlat)) / 2
    mu4 = 10**((0.0176*phim - 0.935) * lg(mu1))
    beta0 = 10**(1.67 - 0.015*phim) * mu1 * mu4
    Esp = -1.03 * (1 - math.exp(-(a['dlt'] + a['dlr']) / 10))
    L50, Lb_ = deygout(p, 8919.4, show), deygout(p, 19133, show)
    Fi = 1.0 if beta0 >= 20 else Inv(0.2) / Inv(beta0 / 100)
    if show: print(f"   tau {tau:.6f} mu1 {mu1:.6f} mu4 {mu4:.6f} beta0 {beta0:.6f} Fi {Fi:.6f} Esp {Esp:.6f} Ld50 {L50:.6f} Ldb {Lb_:.6f}")
    return Lbfsg + Esp + L50 + Fi*(Lb_ - L50)

def Lb(p, rxlat, show=False):
    a = analyse(p); d = p.d; fG = p.f / 1000
    rho = 7.5 + 2.5*a['omega']
    Lbfsg = 92.5 + 20*lg(fG) + 20*lg(d) + (gamma_o(fG) + gamma_w(fG, rho))*d
    if show: print("  ", {k: round(v, 6) if isinstance(v, float) else v for k, v in a.items()}, f"Lbfsg {Lbfsg:.6f}")
    if a['typ'] == "line-of-sight": return Lbfsg + 1.03*(math.exp(-d/10) - 1)
    if d <= 200:
        Lbd = beugung(p, a, rxlat, Lbfsg, show)
        if a['typ'] == "sub-path diffraction": return Lbd
    Lf = 25*lg(fG) - 2.5*lg(fG/2)**2
    Lbs = 135.95 + Lf + 20*lg(d) + 0.573*a['theta'] + 0.051 + (gamma_o(fG) + gamma_w(fG, 3))*d
    if show: print(f"   Lbs {Lbs:.6f}" + (f" Lbd {Lbd:.6f}" if d <= 200 else ""))
    if d > 200: return Lbs
    return -5*lg(10**(-0.2*Lbs) + 10**(-0.2*Lbd))

def flat(n, step, d, fMHz, htx, hrx, cls=0, lat=50.0, bumps=None):
    h = [0]*(n + 1)
    for j, v in (bumps or {}).items(): h[j] = v
    return Path(h, [cls]*(n + 1), step, d, fMHz, htx, hrx, lat)

def pfd(p, rxlat, eirp):
    L = Lb(p, rxlat, True)
    return L, eirp - L + 20*lg(p.f) - 38.6

print("gas rates (dB/km): f, gamma_o, gamma_w(7.5), gamma_w(3)")
for f in (1, 10, 22.235, 40, 57):
    print(f"  {f:7} {gamma_o(f):.10f} {gamma_w(f, 7.5):.10f} {gamma_w(f, 3):.10f}")

print("line of sight 10 km, 10 GHz, 50 m masts:"); print("  ", pfd(flat(10, 1, 10, 10000, 50, 50), 50, 30))
print("sub-path 10 km, 10 GHz, 30 m masts, ridge 25 m at 5 km:"); print("  ", pfd(flat(10, 1, 10, 10000, 30, 30, bumps={5: 25}), 50, 30))
print("transhorizon 100 km, 2 GHz, 10 m masts, inland, lat 50 / 50.5:"); print("  ", pfd(flat(100, 1, 100, 2000, 10, 10), 50.5, 30))
print("transhorizon 250 km, 2 GHz, 10 m masts:"); print("  ", pfd(flat(250, 1, 250, 2000, 10, 10), 50, 30))
print("transhorizon 100 km, 2 GHz, all sea, equator:"); print("  ", pfd(flat(100, 1, 100, 2000, 10, 10, cls=1, lat=0.0), 0.0, 30))
print("sub-path 120 km over sea, equator, unclamped Fi would differ:")
print("near range d=0.5:", 30 - 20*lg(0.5) - 68.8, " d=1.5 (n=2):", 30 - 20*lg(1.5) - 68.8)

print("free space + gas vs ITU-R P.525 + P.676 Annex 2 (standard atmosphere, rho 7.5):")
def p676_o(f): return (7.19e-3 + 6.09/(f*f + 0.227) + 4.81/((f - 57)**2 + 1.50)) * f*f * 1e-3
def p676_w(f, r): return (0.050 + 0.0021*r + 3.6/((f - 22.2)**2 + 8.5) + 10.6/((f - 183.3)**2 + 9.0)
                        + 8.9/((f - 325.4)**2 + 26.3)) * f*f * r * 1e-4
for fMHz, d, ht in ((2000, 50, 150), (6000, 40, 100), (11000, 30, 80), (18000, 10, 30), (23000, 3, 20), (38000, 5, 20)):
    fG = fMHz/1000
    ref = 20*lg(4*math.pi*d*1e3*fMHz*1e6 / 299792458) + (p676_o(fG) + p676_w(fG, 7.5))*d
    part = 92.5 + 20*lg(fG) + 20*lg(d) + (gamma_o(fG) + gamma_w(fG, 7.5))*d
    pth = flat(int(d), 1, d, fMHz, ht, ht)
    print(f"  {fMHz} MHz {d} km: type {analyse(pth)['typ']}, model {part:.4f}, ITU {ref:.4f}, diff {part - ref:+.4f}, "
          f"Lb {Lb(pth, 50):.6f}")

print("Deygout, 60 km, 1 GHz, 10 m masts on flat ground at 0 m:")
for name, b in (("one", {30: 150}), ("two", {20: 150, 40: 120}), ("three", {15: 120, 30: 200, 45: 130}),
                ("next to tx", {1: 60}), ("next to rx", {59: 60})):
    p = flat(60, 1, 60, 1000, 10, 10, bumps=b)
    print(f"  {name} {b}:")
    L1 = deygout(p, 8919.4, True); L2 = deygout(p, 19133, True)
    print(f"   L(8919.4) = {L1:.6f}   L(19133) = {L2:.6f}")
