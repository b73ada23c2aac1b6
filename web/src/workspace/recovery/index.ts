// Failure recovery: the error boundaries, the async boundary and the offline notice.
import './recovery.css';

export { ApplicationBoundary } from './ApplicationBoundary.tsx';
export { AsyncBoundary, type AsyncBoundaryProps } from './AsyncBoundary.tsx';
export { ErrorBoundary, useBoundaryPath, type BoundaryFallbackProps, type BoundaryLevel, type ErrorBoundaryProps } from './ErrorBoundary.tsx';
export { failureMessage, NETWORK_FAILURE_MESSAGE, UNKNOWN_FAILURE_MESSAGE } from './FailureScreens.tsx';
export { OfflineNotice, OFFLINE_TOAST_ID, OFFLINE_TOAST_TEXT } from './OfflineNotice.tsx';
export { signOutToLogin } from './sign-out.ts';
