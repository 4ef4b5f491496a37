Keelview sample payload: placeholder boot loader module "password_pbkdf2.mod".
