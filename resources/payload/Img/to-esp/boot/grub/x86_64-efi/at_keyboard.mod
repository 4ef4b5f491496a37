Keelview sample payload: placeholder boot loader module "at_keyboard.mod".
