// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { UploadStatusError, uploadErrorLine, uploadErrorText, uploadValidation } from './errors.ts';

describe('upload failures', () => {
  it.each<[string, unknown, string]>([
    ['413', new UploadStatusError(413, 'Payload Too Large'), 'File too large — "photo.png" exceeds the maximum upload size. Try a smaller file.'],
    ['403', new UploadStatusError(403, 'Forbidden'), 'Upload expired — The upload link has expired. Please try again.'],
    ['415', new UploadStatusError(415, ''), 'Unsupported file type — "photo.png" is not a supported file type.'],
    ['503 with its text', new UploadStatusError(503, 'Service Unavailable'), 'Upload failed — "photo.png" could not be uploaded (503 Service Unavailable). If the file is large, try a smaller one; otherwise try again in a moment.'],
    ['500 without text', new UploadStatusError(500, ''), 'Upload failed — "photo.png" could not be uploaded (500 server error). If the file is large, try a smaller one; otherwise try again in a moment.'],
    ['another status', new UploadStatusError(409, 'Conflict'), 'Upload failed — "photo.png" could not be uploaded (409 Conflict).'],
    ['another status without text', new UploadStatusError(400, ''), 'Upload failed — "photo.png" could not be uploaded (400 error).'],
    ['a request with no answer', new TypeError('Failed to fetch'), 'Network error — Check your internet connection and try again.'],
    ['an abort', new DOMException('The user aborted a request.', 'AbortError'), 'Upload cancelled — Upload of "photo.png" was cancelled.'],
    ['another error', new Error('The file was not uploaded'), 'Upload failed — The file was not uploaded'],
    ['something not an error', 'boom', 'Upload failed — An unexpected error occurred. Please try again.'],
  ])('%s', (_name, error, line) => expect(uploadErrorLine(uploadErrorText('photo.png', error))).toBe(line));
});

describe('checking a file before it is sent', () => {
  const rules = { types: ['image/png', 'image/jpeg'], maxBytes: 5 * 1024 * 1024 };
  it.each<[string, { name: string; size: number; type: string }, object, string | null]>([
    ['a file that fits', { name: 'a.png', size: 10, type: 'image/png' }, rules, null],
    ['a type not taken', { name: 'a.gif', size: 10, type: 'image/gif' }, rules, '"a.gif" is not a supported file type.'],
    ['a type not taken, with a label', { name: 'a.gif', size: 10, type: 'image/gif' }, { ...rules, typeLabel: 'PNG or JPEG' }, '"a.gif" is not a supported file type. Please select a PNG or JPEG file.'],
    ['a file over the limit', { name: 'big.png', size: 6 * 1024 * 1024, type: 'image/png' }, rules, '"big.png" is too large (6.0 MB). Maximum size is 5.0 MB.'],
    ['over the limit, with its label', { name: 'big.png', size: 6 * 1024 * 1024, type: 'image/png' }, { ...rules, sizeLabel: '5MB' }, '"big.png" is too large (6.0 MB). Maximum size is 5MB.'],
    ['exactly the limit', { name: 'a.png', size: 5 * 1024 * 1024, type: 'image/png' }, rules, null],
  ])('%s', (_name, file, given, message) => expect(uploadValidation(file, given)).toBe(message));
});
