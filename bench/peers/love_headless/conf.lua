-- LÖVE without a window, graphics or sound: its headless mode, as bare as the headless runner,
-- which opens no sound device either.
function love.conf(t)
  t.window = false
  t.modules.window = false
  t.modules.graphics = false
  t.modules.audio = false
  t.modules.sound = false
end
