// How the window draws its chrome, read from the platform the page reports.
export function hasMacOSTrafficLights(nav: { platform?: string; userAgent?: string } = navigator): boolean {
  return (nav.platform ?? '').startsWith('Mac') || (nav.userAgent ?? '').includes('Macintosh');
}

export function hasWindowsControls(nav: { platform?: string; userAgent?: string } = navigator): boolean {
  return (nav.platform ?? '').startsWith('Win') || (nav.userAgent ?? '').includes('Windows');
}
