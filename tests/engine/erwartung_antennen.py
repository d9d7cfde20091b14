# Expected values for the antenna tests, worked out from the pattern formulas with Python's
# own maths (math.cos/acos in radians), independently of the C++ code. Run: python3 erwartung_antennen.py
import math

R = math.radians
S2 = math.sqrt(2)
def dB(E): return -20 * math.log10(min(max(E, 0.01), 1))

def EA(A, a):
    cA, c = math.cos(R(A)), math.cos(R(a)); s = 1 - cA**2
    d = 0.5 * s / (1 - (S2 * cA - 1)**2)
    return 4 * d * c / (c*c * (4*d - 1) + 1)
def EB(A, a):
    cA, c = math.cos(R(A)), math.cos(R(a)); s = 1 - cA**2
    d = 0.72 * s / (1.44 - (S2 * cA - 0.8)**2)
    f = c*c*d*(d - 0.2) + 0.2*d
    return (1.6*d*c + 2.4*math.sqrt(max(f, 0))) / (c*c*(4*d - 1.44) + 1.44)
def EC(A, a):
    cA, c = math.cos(R(A)), math.cos(R(a)); s = 1 - cA**2
    d = 0.98 * s / (1.96 - (S2 * cA - 0.6)**2)
    f = c*c*d*(d - 0.4) + 0.4*d
    return (1.2*d*c + 2.8*math.sqrt(max(f, 0))) / (c*c*(4*d - 1.96) + 1.96)
def DE(A, a):
    cA, c = math.cos(R(A)), math.cos(R(a)); s = 1 - cA**2
    d = s / (2 - (2*cA - S2)**2)
    return abs(4*d*c / (c*c*(4*d - 1) + 1))
def TA(A, a):
    c = math.cos(R(a))
    return c ** (-0.1505 / math.log10(math.cos(R(A / 10)))) if c > 0 else 0.01
def lobe(n, o, v, a):
    B = 5*n + 15; P = ((v + 1) / 2)**2; cB = math.cos(R(B))
    d = (1 - cB**2) * (P / 2) / (P - (cB / S2 - (1 - v) / 2)**2)
    q1, q2 = d - P, P*d*v; q3, q4 = P*d*d - q2, (1 - v)*d/2
    F = lambda x: (q4*x + math.sqrt(x*x*q3 + q2)) / (x*x*q1 + P)
    return max(F(math.cos(R(a))), F(math.cos(R(a - 2*o))))

cases = {
 "030EA00 @60": dB(EA(30, 60)), "030EA00 @180": dB(EA(30, -180)), "030EA20 @180": dB(max(EA(30, -180), 0.2)),
 "040EB00 @90": dB(EB(40, 90)), "050EC00 @120": dB(EC(50, 120)),
 "030DE00 @150": dB(DE(30, 150)), "030DE00 @60": dB(DE(30, 60)),
 "150TA00 @30": dB(TA(150, 30)),
 "230VA05 @25": dB(max(lobe(2, 30, 0.00001, 25), 0.05)), "230VA05 @90": dB(max(lobe(2, 30, 0.00001, 90), 0.05)),
 "990VI00 @90": dB(lobe(9, 90, 0.4, 90)), "990VI00 @180": dB(lobe(9, 90, 0.4, -180)),
 "045WA09 @45": dB(max(lobe(0, 45, 0.00001, 45), 9/20 + 0.35)),
 "045WA09 @315": dB(max(lobe(0, 45, 0.00001, -45), 0/20, 0.01)),
 "045WA90 @315": dB(max(lobe(0, 45, 0.00001, -45), 9/20, 0.01)),
}
for k, v in cases.items(): print(f"{k:16s} {v:.10f}")
print("lobe(0,45,A,-45) =", lobe(0, 45, 0.00001, -45))
# identity checks of the two-lobe letters E and I against EB and EC
for a in (0, 10, 30, 45, 90, 150, 180):
    print(a, lobe(6, 0, 0.2, a) - EB(45, a), lobe(6, 0, 0.4, a) - EC(45, a))

# Antenna attenuation towards a point: both planes HCM (horizontal 030EA00, vertical 020DE00)
def both(phi, psi, ah, av):
    th = math.degrees(math.acos(math.cos(R(phi)) * math.cos(R(psi))))
    p1, q1 = phi % 360, psi % 360
    tH = tV = th
    if p1 > 180: tH, p1 = 360 - th, 360 - p1
    if q1 > 180: tV, q1 = 360 - th, 360 - q1
    AH, AV = ah(tH), av(tV)
    r = AH if abs(AH - AV) < 1e-4 else (p1*AH + q1*AV) / (p1 + q1)
    return th, AH, AV, r
H = lambda t: dB(EA(30, t - 360 if t >= 180 else t))
V = lambda t: dB(DE(20, t - 360 if t >= 180 else t))
# psi for hT = 100 + 30, hR = 0 + 10, d = 2 km, elevation 5: psi = 5 - atan(-120 / 2000)
psi1 = 5 - math.degrees(math.atan(-120 / 2000))
print("psi1", psi1, "V(psi1)", V(psi1))
print("both HCM phi=40 psi=psi1:", both(40, psi1, H, V))
# phi = 300, elevation -10 -> psi = -10 - atan(...) + 360
psi2 = -10 - math.degrees(math.atan(-120 / 2000)) + 360
print("psi2", psi2, "both HCM phi=300 psi=psi2:", both(300, psi2, H, V))
# cell in the azimuth direction, vertical offset psi2 (beyond 180): the vertical value at 360 - theta
print("phi=0 psi=psi2:", both(0, psi2, H, V), "V(psi2)", V(psi2))
# both directional, horizontal HCM 030EA00 backwards (phi = 180), vertical catalogue 60 dB, psi = 30
print("cap case:", (180 * 40 + 30 * 60) / 210)
